// The angle-sector recovery of an angle dimension being isolated: the representation of its constraint is asked
// for the stored sector, then for the others, and the sector that gives back the saved value and points (else the
// nearest dimension line) is stored. The constraint's representation is scripted per sector and counts its
// computations.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "KyrDibTolerances.h"
#include "KyrDrwDimIsolate.h"
#include "KyrError.h"
#include "contracts/TestDimConstraintDoubles.h"
#include "contracts/TestDimensionFixture.h"

namespace {
// The saved look: dimension line (0, 0) to (10, 10) with its third point at (5, 0), extension-line anchors
// (0, -5) and (10, 15); the value before isolation is twice the resolution, so that a value of one resolution
// lies exactly one tolerance away.
const double t = KyrDibTolerances::GetTolerance(1);
const double kOldValue = 2 * t;
const KyrMathPoint2D L1(0, 0), L2(10, 10), X1(0, -5), X2(10, 15);

TestSectorResult Result(double value, KyrMathPoint2D q1, KyrMathPoint2D q2, KyrMathPoint2D q4 = X1,
                        KyrMathPoint2D q5 = X2) {
    TestSectorResult result;
    result.value = value;
    result.points[0] = q1;
    result.points[1] = q2;
    result.points[3] = q4;
    result.points[4] = q5;
    return result;
}
// Gives back the saved value and all four points.
TestSectorResult Match() {
    return Result(kOldValue, L1, L2);
}

class AngleSectorRecovery : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        TestDimConstraint::Attach();
        SetDimType(4);
        double l1[2] = {0, 0}, l2[2] = {10, 10}, lc[2] = {5, 0};
        asDimension->GetDimensionLine()->SetPoints(l1, l2, lc);
        double x1[2] = {0, -5}, x2[2] = {10, 15}, xc[2] = {5, 5};
        asDimension->GetExtensionLine()->SetPoints(x1, x2, xc);
        constraint = drawing.MakeFeature("TestDimConstraint", "Constraint", false);
        SetHolder(constraint.get());
    }
    TestConstraintData& Data() { return TestDimConstraint::Of(constraint.get()); }
    int Sector() {
        int sector = -1;
        asDimension->GetAngleSector(sector);
        return sector;
    }
    KyrISpecObject_var constraint;
};

TEST_F(AngleSectorRecovery, EdgeCases) {
    struct Case {
        const char* name;
        int type;
        int current;
        std::map<int, TestSectorResult> sectors;
        int failingCompute;
        HRESULT answer;
        int sector;
        int computes;
    } cases[] = {
        {"not an angle: nothing computed", 0, 2, {}, 0, S_OK, 2, 0},
        {"the current sector at both boundaries stays, nothing else computed",
         4,
         2,
         {{2, Result(t, KyrMathPoint2D(t, 0), KyrMathPoint2D(50, 50))}},
         0,
         S_OK,
         2,
         1},
        {"a candidate exactly one tolerance off in value is refused",
         4,
         2,
         {{2, Result(5, L1, L2)}, {3, Result(t, L1, L2)}},
         0,
         S_OK,
         2,
         8},
        {"two value matches at equal distance: the lower sector",
         4,
         0,
         {{0, Result(5, L1, L2)},
          {3, Result(kOldValue, KyrMathPoint2D(1, 0), L2)},
          {5, Result(kOldValue, KyrMathPoint2D(0, 1), L2)}},
         0,
         S_OK,
         3,
         8},
        {"two value matches: the strictly nearer wins",
         4,
         0,
         {{0, Result(5, L1, L2)},
          {3, Result(kOldValue, KyrMathPoint2D(1, 0), L2)},
          {5, Result(kOldValue, KyrMathPoint2D(0, 0.5), L2)}},
         0,
         S_OK,
         5,
         8},
        {"a full match stops the search at once",
         4,
         0,
         {{0, Result(5, L1, L2)}, {2, Match()}, {4, Match()}},
         0,
         S_OK,
         2,
         3},
        {"value matches but points off on one anchor: nearest line",
         4,
         1,
         {{1, Result(5, L1, L2)}, {6, Result(kOldValue, L1, L2, KyrMathPoint2D(3, 3))}},
         0,
         S_OK,
         6,
         8},
        {"no value match: the sector stays", 4, 1, {{1, Result(5, L1, L2)}}, 0, S_OK, 1, 8},
        {"a value match whose line lies farther than the kind-0 tolerance: the sector stays",
         4,
         1,
         {{1, Result(5, L1, L2)}, {6, Result(kOldValue, KyrMathPoint2D(4.0e6, 0), KyrMathPoint2D(4.0e6, 10))}},
         0,
         S_OK,
         1,
         8},
        {"the first computation fails", 4, 1, {}, 1, E_FAIL, 1, 1},
        {"a computation of the search fails", 4, 1, {{1, Result(5, L1, L2)}, {4, Match()}}, 3, E_FAIL, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDimType(c.type);
        asDimension->SetAngleSector(c.current);
        ASSERT_EQ(c.current, Sector());
        TestConstraintData& data = Data();
        data.sectors = c.sectors;
        data.failingCompute = c.failingCompute;
        data.computes = 0;
        EXPECT_EQ(c.answer, KyrDrwDimIsolateSteps::RecoverAngleSector(dimension.feature.get(), kOldValue));
        EXPECT_EQ(c.sector, Sector());
        EXPECT_EQ(c.computes, data.computes);
    }
}

// The representation is prepared from the saved look: old value, stored sector, offset 5, positioning mode 3 and
// the radius from the third point to the first.
TEST_F(AngleSectorRecovery, TheRepresentationIsPreparedFromTheSavedLook) {
    asDimension->SetAngleSector(2);
    Data().sectors = {{2, Match()}};
    EXPECT_EQ(S_OK, KyrDrwDimIsolateSteps::RecoverAngleSector(dimension.feature.get(), kOldValue));
    EXPECT_DOUBLE_EQ(kOldValue, Data().oldValue);
    EXPECT_EQ(std::vector<int>{2}, Data().sectorsComputed);
    EXPECT_DOUBLE_EQ(5.0, Data().locationOffset);
    EXPECT_EQ(3, Data().moveMode);
    EXPECT_DOUBLE_EQ(5.0, Data().moveValue);
}

// Without constraint, E_FAIL and nothing computed; a host error raised in the guard answers E_FAIL too.
TEST_F(AngleSectorRecovery, NoConstraintOrARaisedErrorFails) {
    asDimension->SetAngleSector(1);
    SetHolder(nullptr);
    EXPECT_EQ(E_FAIL, KyrDrwDimIsolateSteps::RecoverAngleSector(dimension.feature.get(), kOldValue));
    EXPECT_EQ(0, Data().computes);
    SetHolder(constraint.get());
    GkxTkCompatCtx::RaiseOnOpen(1);
    EXPECT_EQ(E_FAIL, KyrDrwDimIsolateSteps::RecoverAngleSector(dimension.feature.get(), kOldValue));
    GkxTkCompatCtx::RaiseOnOpen(0);
    EXPECT_EQ(0, Data().computes);
    EXPECT_EQ(1, Sector());
}

// Something that is no dimension: E_INVALIDARG.
TEST_F(AngleSectorRecovery, NoDimensionIsAnInvalidArgument) {
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimIsolateSteps::RecoverAngleSector(constraint.get(), kOldValue));
}
}  // namespace
