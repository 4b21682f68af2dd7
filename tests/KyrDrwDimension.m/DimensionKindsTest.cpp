// The kind predicates of a dimension and the unit conversions.
#include <gtest/gtest.h>

#include <limits>

#include "DimensionSettingsFixture.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimUnitsAndKinds.h"

namespace {
TEST(UnitConversion, EachCodeHasItsFactorBothWays) {
    struct Case {
        int unit;
        double base, converted;
    };
    // Both directions are checked with the same pair. Codes 5 and 8 share a factor: 1.0 gives
    // 3.2808398950131 and 2.0 gives 6.5616797900262. Codes 2 and 11 leave the value unchanged.
    const Case cases[] = {
        {0, 2.0, 2000.0},          {1, 1.0, 39.370078740157},  {2, 2.5, 2.5},
        {3, 2.0, 200.0},           {4, 3000.0, 3.0},           {5, 1.0, 3.2808398950131},
        {8, 2.0, 6.5616797900262}, {10, 1.0, 57.295779513082}, {11, 0.5, 0.5},
        {12, 1.0, 63.66197723676},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.converted, ConvertMKSToUnit(c.unit, c.base)) << c.unit;
        EXPECT_DOUBLE_EQ(c.base, ConvertUnitToMKS(c.unit, c.converted)) << c.unit;
    }
    // A division by the rounded factor, not a multiplication by a rounded inverse.
    EXPECT_EQ(1.0 / 39.370078740157, ConvertUnitToMKS(1, 1.0));
    // The stored factor is rounded slightly down, so dividing by it gives slightly more than
    // 0.0254. A multiplication by 0.0254 would fail here.
    EXPECT_GT(ConvertUnitToMKS(1, 1.0), 0.0254);
}

TEST(UnitConversion, CodesWithoutAFactorAnswerZero) {
    // Takes in a gap between the listed codes, the first code past them, and values far outside on
    // both sides, down to the smallest int.
    for (int unit : {9, 13, -1, 1000, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(0.0, ConvertMKSToUnit(unit, 5.0)) << unit;
        EXPECT_EQ(0.0, ConvertUnitToMKS(unit, 5.0)) << unit;
    }
}

class DimensionKinds : public DimensionSettingsTest {
protected:
    KyrIDrwDimDimension_var Dimension() const { return KyrIDrwDimDimension_var(dimension.feature.get()); }
    // Sets the type along with the two settings, since they matter only for a dimension of type
    // 14.
    void SetChamfer(int representation, int format) const {
        SetDimType(14);
        AttributeModel()->SetChamferRepType(representation);
        AttributeModel()->SetChamferValFormat(format);
    }
};

// In the last two columns 0 is a length, 1 an angle, 2 a radius and 255 none of these. Type 5
// shows why there are two: it is 0 in the first, which knows no radius, and 2 in the second.
TEST_F(DimensionKinds, EachTypeHasItsKindInTheThreeTables) {
    struct Case {
        int type;
        unsigned char singleSided;
        int lengthOrAngle, lengthAngleOrRadius;
    };
    const Case cases[] = {
        {0, 0, 0, 0},      {4, 0, 1, 1},      {5, 1, 0, 2},      {6, 1, 0, 0},      {8, 1, 0, 0},
        {13, 0, 255, 255}, {15, 0, 255, 255}, {21, 0, 255, 255}, {22, 0, 0, 0},     {23, 0, 0, 2},
        {24, 0, 0, 0},     {26, 0, 0, 0},     {27, 0, 255, 255}, {-1, 0, 255, 255},
    };
    for (const Case& c : cases) {
        SetDimType(c.type);
        EXPECT_EQ(c.singleSided, IsASingleSidedDim(Dimension())) << c.type;
        EXPECT_EQ(c.lengthOrAngle, IsLengthOrAngleDim(Dimension())) << c.type;
        EXPECT_EQ(c.lengthAngleOrRadius, IsLengthOrAngleOrRadiusDim(Dimension())) << c.type;
    }
}

TEST_F(DimensionKinds, ANullHandleIsNoKind) {
    EXPECT_EQ(0, IsASingleSidedDim(nullptr));
    EXPECT_EQ(255, IsLengthOrAngleDim(nullptr));
    EXPECT_EQ(255, IsLengthOrAngleOrRadiusDim(nullptr));
}

TEST_F(DimensionKinds, ADiameterIsSingleSidedWithOneSymbolOnly) {
    SetDimType(9);
    // Takes the stored value away, so the first check covers a diameter for which the number of
    // symbols was never given.
    DimensionBlock(dimension, "DimInst")->Unvaluate(KyrSpecKindEarlyOctet, DimensionInstanceBlock.DiameterOneSymbol().SlotIndex);
    EXPECT_EQ(0, IsASingleSidedDim(Dimension()));
    ASSERT_EQ(S_OK, Line()->SetNumberOfSymbols(1));
    EXPECT_EQ(1, IsASingleSidedDim(Dimension()));
    ASSERT_EQ(S_OK, Line()->SetNumberOfSymbols(2));
    EXPECT_EQ(0, IsASingleSidedDim(Dimension()));
    EXPECT_EQ(0, IsLengthOrAngleDim(Dimension()));
    EXPECT_EQ(2, IsLengthOrAngleOrRadiusDim(Dimension()));
}

TEST_F(DimensionKinds, AChamferFollowsItsRepresentationAndFormat) {
    struct Case {
        int representation, format;
        unsigned char singleSided;
        int lengthOrAngle;
    };
    // The representation decides the side and the format decides the kind, independently: {2, 4}
    // is single-sided and an angle, {3, 3} is neither.
    const Case cases[] = {{2, 1, 1, 0}, {3, 4, 0, 1}, {3, 3, 0, 0}, {2, 4, 1, 1}};
    for (const Case& c : cases) {
        SetChamfer(c.representation, c.format);
        EXPECT_EQ(c.singleSided, IsASingleSidedDim(Dimension())) << c.representation << " " << c.format;
        EXPECT_EQ(c.lengthOrAngle, IsLengthOrAngleDim(Dimension())) << c.representation << " " << c.format;
        EXPECT_EQ(0, IsLengthOrAngleOrRadiusDim(Dimension()));
    }
}

// A chamfer dimension object that is no dimension feature: it answers no chamfer settings.
class LoneChamfer : public KyrDrwDimDimension {
public:
    int GetDimType() override { return 14; }
};

TEST_F(DimensionKinds, AChamferWithoutItsSettingsIsNeitherLengthNorAngle) {
    KyrIDrwDimDimension_var lone = KyrAdopt(static_cast<KyrIDrwDimDimension*>(new LoneChamfer));
    // Makes sure that the chamfer settings really are missing, since the answers below depend on
    // it.
    ASSERT_FALSE(KyrIDftDimChamfer_var(lone.get()));
    EXPECT_EQ(255, IsLengthOrAngleDim(lone));
    EXPECT_EQ(0, IsASingleSidedDim(lone));
    // This table goes by the type alone, so it still answers 0 where the one that needs the format
    // answers 255.
    EXPECT_EQ(0, IsLengthOrAngleOrRadiusDim(lone));
}
}  // namespace
