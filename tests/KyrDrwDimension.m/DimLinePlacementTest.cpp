// The dimension line put through a pick: an angle's sector switched when the pick lies behind its bisector, a
// diameter's overrun side following the pick across its centre, the position stored and the model built in mode
// 15, a drafting error of that build dropped and any other passed on; and the whole dimension translated.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DistanceDimensionFixture.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwError.h"
#include "KyrError.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "RecordedBuildModel.h"

namespace {
// The recorded model, raising a drafting error or another host error from its build when asked.
class RaisingBuildModel : public RecordedBuildModel {
public:
    HRESULT Build(int mode) override {
        RecordedBuildModel::Build(mode);
        if (Raise() == 1) KyrError::ThrowSmartPtr(new KyrDrwError("SoftBuild", "KyrDrwDimension", 1));
        if (Raise() == 2) KyrError::ThrowSmartPtr(new KyrError("hard build error"));
        return S_OK;
    }
    static int& Raise() {
        static int raise = 0;
        return raise;
    }
};

class DimLinePlacementTest : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwDimension", KyrStandInAssociativeObservable));
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        RecordedBuildModel::Modes().clear();
        RaisingBuildModel::Raise() = 0;
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
                            [] { return static_cast<KyrBaseUnknown*>(new RaisingBuildModel); },
                            &KyrCastTo<KyrIDrwDimDimensionMdl, RaisingBuildModel>, true));
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(MakeDistance());
        ClearChecks();
    }
    void TearDown() override {
        RaisingBuildModel::Raise() = 0;
        DistanceDimensionFixture::TearDown();
    }
    void SetLine(KyrMathPoint2D a, KyrMathPoint2D b, KyrMathPoint2D c) {
        double pa[2] = {a.GetX(), a.GetY()}, pb[2] = {b.GetX(), b.GetY()}, pc[2] = {c.GetX(), c.GetY()};
        object->GetDimensionLine()->SetPoints(pa, pb, pc);
    }
    int Sector() {
        int sector = -9;
        object->GetAngleSector(sector);
        return sector;
    }
    int Notifications() { return KyrDrwAnnotationStandIn::Of(dimension.feature.get()).notifications; }
};

TEST_F(DimLinePlacementTest, ADistanceOnlyStoresItsPositionAndRebuilds) {
    object->MoveDimLine(KyrMathPoint2D(30.0, 12.0), 0);
    double x = 0.0, y = 0.0;
    KyrIDrwAnnotation_var(dimension.feature.get())->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(30.0, x);
    EXPECT_DOUBLE_EQ(12.0, y);
    EXPECT_EQ(std::vector<int>{15}, RecordedBuildModel::Modes());
    EXPECT_EQ(1, Notifications());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimLinePlacementTest, AnAnglePickedBehindItsBisectorTakesTheOppositeSector) {
    SetDimType(4);
    struct Case {
        KyrMathPoint2D a, b;
        int sector, keep;
        KyrMathPoint2D pick;
        int expected;
    };
    const KyrMathPoint2D right(10, 0), up(0, 10), left(-10, 0);
    const Case cases[] = {
        {right, up, 1, 0, {-5, -5}, 3},                                  // behind the bisector (1, 1)
        {right, up, 6, 0, {-5, -5}, 4},   {right, up, 1, 0, {5, 5}, 1},  // in front: kept
        {right, up, 1, 1, {-5, -5}, 1},                                  // keep-sector
        {right, up, -1, 0, {-5, -5}, -1},                                // never set
        {up, right, 0, 0, {5, 5}, 2},                                    // an opening of 270: the bisector turns round
        {right, left, 5, 0, {0, -5}, 7},  // opposite arms: the first arm turned by +90 degrees
        {right, left, 5, 0, {0, 5}, 5},
    };
    for (const Case& c : cases) {
        SetLine(c.a, c.b, KyrMathPoint2D(0, 0));
        object->SetAngleSector(c.sector);
        object->MoveDimLine(c.pick, c.keep);
        EXPECT_EQ(c.expected, Sector()) << c.sector << " picked at " << c.pick.GetX() << ", " << c.pick.GetY();
    }
}

TEST_F(DimLinePlacementTest, ADiameterPickedAcrossItsCentreFlipsItsOverrunSide) {
    // The line across the centre (0, -10) of the extension lines.
    SetLine(KyrMathPoint2D(-10, -10), KyrMathPoint2D(10, -10), KyrMathPoint2D(0, -10));
    double e1[2] = {-10, -10}, e2[2] = {10, -10}, ec[2] = {0, -10};
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    struct Case {
        int type, side;
        KyrMathPoint2D pick;
        int expected;
    };
    const Case cases[] = {
        {9, 2, {-6, -7}, 1}, {9, 1, {6, -12}, 2}, {9, 2, {6, -7}, 2},
        {9, 1, {-6, -7}, 1}, {5, 2, {-6, -7}, 2},  // a radius keeps its side
        {23, 1, {6, -7}, 1},
    };
    for (const Case& c : cases) {
        SetDimType(c.type);
        object->GetDimensionLine()->SetOverrunSide(c.side);
        object->MoveDimLine(c.pick, 0);
        EXPECT_EQ(c.expected, object->GetDimensionLine()->GetOverrunSide()) << c.type << " " << c.side;
    }
}

TEST_F(DimLinePlacementTest, ADraftingErrorOfTheBuildIsDroppedAnyOtherPassesOn) {
    RaisingBuildModel::Raise() = 1;
    EXPECT_NO_THROW(object->MoveDimLine(KyrMathPoint2D(30.0, 12.0), 0));
    EXPECT_EQ(1, Notifications());

    RaisingBuildModel::Raise() = 2;
    bool raised = false;
    try {
        object->MoveDimLine(KyrMathPoint2D(40.0, 12.0), 0);
    } catch (KyrError* error) {
        raised = true;
        error->Release();
    }
    EXPECT_TRUE(raised);
    // The position was written before the build; the observers were not told.
    double x = 0.0, y = 0.0;
    KyrIDrwAnnotation_var(dimension.feature.get())->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(40.0, x);
    EXPECT_EQ(1, Notifications());
}

TEST_F(DimLinePlacementTest, APickOrVectorNotFiniteWritesNothing) {
    object->MoveDimLine(KyrMathPoint2D(NAN, 1.0), 0);
    double vector[2] = {INFINITY, 0.0};
    object->Translate(vector);
    object->Translate(nullptr);
    EXPECT_TRUE(RecordedBuildModel::Modes().empty());
    EXPECT_EQ(0, Notifications());
}
}  // namespace

namespace {
TEST_F(DimLinePlacementTest, TranslateMovesThroughTheModelAndRebuilds) {
    double a[2], b[2], c[2];
    object->GetDimensionLine()->GetPoints(a, b, c);
    double vector[2] = {3.0, -4.0};
    object->Translate(vector);
    // The model moves a distance's line by the vector and puts the position at its first end.
    double x = 0.0, y = 0.0;
    KyrIDrwAnnotation_var(dimension.feature.get())->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(a[0] + 3.0, x);
    EXPECT_DOUBLE_EQ(a[1] - 4.0, y);
    EXPECT_EQ(std::vector<int>{15}, RecordedBuildModel::Modes());
}
}  // namespace
