// The value of a built dimension shifted in its own frame through its legacy element: a distance by the
// projections of the shift, an angle on an arc by degrees about its centre, the offsets cleared after.
#include <gtest/gtest.h>

#include <cmath>

#include "BuiltDistanceFixture.h"
#include "KyrDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrILgcDimension.h"
#include "KyrLgcState.h"
#include "KyrSpecObject.h"
#include "LegacyStandardBuilder.h"
#include "StoredSystemMembers.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

class ValuePositionTest : public BuiltDistanceFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuiltDistanceFixture::SetUp());
        // The across coordinate is written by the element's mode.
        Element()->ints.Assign("LMODUA", {1});
        KyrLgcValueData& value = Element()->value;
        value.along = 5.0;
        value.across = 2.0;
    }
    KyrDrwDimDimension* Dimension() { return dynamic_cast<KyrDrwDimDimension*>(object.get()); }
    // Makes the value an angle's on an arc of radius 10 about (0, 0), at the angle given in degrees.
    void ArcValue(double degrees, double radius = 10.0) {
        SetDimType(4);
        double a[2], b[2], c[2] = {0.0, 0.0};
        object->GetDimensionLine()->GetPoints(a, b, nullptr);
        object->GetDimensionLine()->SetPoints(a, b, c);
        KyrLgcValueData& value = Element()->value;
        value.mode = 1;
        value.origin = {radius, 0.0};
        value.along = radius * degrees * kPi / 180.0;
    }
};

TEST_F(ValuePositionTest, ADistanceMovesByTheProjectionsOfTheShift) {
    KyrLgcValueData& value = Element()->value;
    // Along (0.6, 0.8), across (-0.8, 0.6).
    const double along[2] = {0.6, 0.8}, across[2] = {-0.8, 0.6};
    value.directions[0] = along[0];
    value.directions[1] = along[1];
    value.directions[2] = across[0];
    value.directions[3] = across[1];
    ASSERT_EQ(S_OK, object->GetValue()->SetDecVal(3.0, 4.0));
    ASSERT_EQ(S_OK, object->ShiftValue(10.0, -5.0));
    EXPECT_NEAR(5.0 + 0.6 * 10.0 + 0.8 * -5.0, value.along, 1e-9);
    EXPECT_NEAR(2.0 + -0.8 * 10.0 + 0.6 * -5.0, value.across, 1e-9);
    // The first offset is cleared (the second is kept only by the dimensions whose standard positions it).
    double x = 1.0, y = 0.0;
    object->GetValue()->GetDecVal(x, y);
    EXPECT_EQ(0.0, x);
}

TEST_F(ValuePositionTest, AnArcValueTurnsByDegreesWithOneCorrection) {
    struct Case {
        double from, by, to;
    };
    for (const Case& c : {Case{0.0, 90.0, 90.0}, Case{350.0, 20.0, 10.0}, Case{10.0, -20.0, 350.0}}) {
        ArcValue(c.from);
        ASSERT_EQ(S_OK, Dimension()->ShiftLgcValuePosition(c.by, 0.0));
        EXPECT_NEAR(10.0 * c.to * kPi / 180.0, Element()->value.along, 1e-9) << c.from << " + " << c.by;
    }
}

// A value position at the centre gives no radius to turn about: nothing is written.
TEST_F(ValuePositionTest, AnArcValueAtItsCentreIsNotShifted) {
    ArcValue(30.0, 0.0);
    Element()->value.along = 7.0;
    EXPECT_EQ(E_FAIL, Dimension()->ShiftLgcValuePosition(20.0, 0.0));
    EXPECT_EQ(7.0, Element()->value.along);
    EXPECT_TRUE(std::isfinite(Element()->value.along));
}

TEST_F(ValuePositionTest, AShiftThatIsNotFiniteIsRefused) {
    EXPECT_EQ(E_INVALIDARG, object->ShiftValue(NAN, 1.0));
    EXPECT_EQ(5.0, Element()->value.along);
}

TEST_F(ValuePositionTest, TheCurrentPositionIsWhereTheElementPutsTheValue) {
    double position[2] = {-1.0, -1.0};
    object->GetValuePosition(position, 0);
    KyrMathPoint2D expected;
    KyrILgcDimension_var legacy;
    KyrIDrwDrwDimMdl_var(object.get())->GetLgcDimension(legacy);
    ASSERT_TRUE(legacy);
    legacy->GetValuePosition(1, expected, 0);
    EXPECT_EQ(expected.GetX(), position[0]);
    EXPECT_EQ(expected.GetY(), position[1]);
}
}  // namespace

namespace {
// The built dimension as the member of a cumulated system whose value alignment and standard's "SREFDI" the test
// sets.
class CumulatedValuePositionTest : public ValuePositionTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ValuePositionTest::SetUp());
        StoredSystemMembers::Attach();
        system = drawing.Instanciate("DrwDimSystem");
        ASSERT_TRUE(system);
        // The built dimension leaves its view for the system; its legacy element stays.
        ASSERT_EQ(S_OK, StoredSystemMembers::SetMembers(system.get(), {dimension.feature.get()}));
        ASSERT_EQ(S_OK, StoredSystemMembers::SetType(system.get(), 3));
        Element()->value.along = 12.0;
        Element()->value.across = 3.0;
    }
    void TearDown() override {
        system = nullptr;
        ValuePositionTest::TearDown();
    }
    // Where the legacy element puts the value now (mode 0) or by default (mode 1).
    KyrMathPoint2D LegacyPosition(int mode) {
        KyrILgcDimension_var legacy;
        KyrIDrwDrwDimMdl_var(object.get())->GetLgcDimension(legacy);
        KyrMathPoint2D position;
        if (legacy) legacy->GetValuePosition(1, position, mode);
        return position;
    }
    KyrISpecObject_var system;
};

struct CumulatedCase {
    int srefdi, alignment, mode;
    bool reported;
};

class CumulatedValuePositionCases : public CumulatedValuePositionTest,
                                    public ::testing::WithParamInterface<CumulatedCase> {};

TEST_P(CumulatedValuePositionCases, TheReferenceParameterDecidesTheDefaultPosition) {
    const CumulatedCase& c = GetParam();
    LegacyStandardBuilder(drawing.LegacyModel()).Integers("SREFDI", {c.srefdi}, 2, 26);
    ASSERT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->SetValueAlignment(c.alignment));
    // The two positions differ: the cases tell them apart.
    ASSERT_NE(LegacyPosition(0), LegacyPosition(1));
    const KyrMathPoint2D expected = LegacyPosition(c.mode);
    ClearChecks();
    double position[2] = {-1.0, -1.0};
    object->GetValuePosition(position, 1);
    EXPECT_NEAR(expected.GetX(), position[0], 1e-9);
    EXPECT_NEAR(expected.GetY(), position[1], 1e-9);
    bool reported = false;
    for (const CheckReport& check : Checks())
        reported = reported || check.detail.find("not in {1;2}") != std::string::npos;
    EXPECT_EQ(c.reported, reported);
    // The stored coordinates are as they were.
    EXPECT_EQ(12.0, Element()->value.along);
}

INSTANTIATE_TEST_SUITE_P(Srefdi, CumulatedValuePositionCases,
                         ::testing::Values(CumulatedCase{1, 0, 0, false}, CumulatedCase{2, 0, 1, false},
                                           CumulatedCase{7, 0, 1, true}, CumulatedCase{1, 5, 1, false},
                                           CumulatedCase{7, 5, 1, false}));
}  // namespace
