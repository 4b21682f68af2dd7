// The curve ends a partial dimension is limited on.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnn3D2DSelection.h"
#include "KyrDrwDimServices.h"
#include "KyrInternalCheck.h"
#include "KyrMathPoint2D.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

KyrDrwDimMeasuringMode Mode(int mode) {
    return static_cast<KyrDrwDimMeasuringMode>(mode);
}

class PartialDimExtremities : public VelmoraTest {
protected:
    void SetUp() override {
        selection.Set2DGeometry(KyrAnn2DGeometry(4, {{1, 2}, {3, 3}, {5, 4}}));
        // A 3D edge from (1, 2, 7) to (4, 6, -2).
        selection.Set3DWireframeGeometry(KyrAnn3DGeometry(2, {{1, 2, 7}, {4, 6, -2}}));
    }
    HRESULT Ends(int mode) {
        return KyrDrwDimServices::GetCurvesExtremitiesForPartialDim(&selection, Mode(mode), start, end);
    }
    void ExpectEnds(double x1, double y1, double x2, double y2, const char* what) {
        EXPECT_NEAR(x1, start.GetX(), 1e-9) << what;
        EXPECT_NEAR(y1, start.GetY(), 1e-9) << what;
        EXPECT_NEAR(x2, end.GetX(), 1e-9) << what;
        EXPECT_NEAR(y2, end.GetY(), 1e-9) << what;
    }

    KyrAnn3D2DSelection selection;
    KyrMathPoint2D start{-1, -1}, end{-1, -1};
};

TEST_F(PartialDimExtremities, OutsideTrue3DTheEndsAreThoseOfTheCurveInTheView) {
    for (int mode : {1, 2, 3, 4}) {
        ASSERT_EQ(S_OK, Ends(mode));
        ExpectEnds(1, 2, 5, 4, "a curve");
    }
    selection.Set2DGeometry(KyrAnn2DGeometry(2, {{-3, 0}, {0, 8}}));
    ASSERT_EQ(S_OK, Ends(3));
    ExpectEnds(-3, 0, 0, 8, "a line");
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PartialDimExtremities, InTrue3DTheEdgeIsProjectedOnTheViewPlaneBroughtBackFromBothPlacements) {
    // Without placements, in the XY plane: the edge's ends seen from above.
    ASSERT_EQ(S_OK, Ends(5));
    ExpectEnds(1, 2, 4, 6, "XY plane");
    // A front view (x, z) shifted by 10 along x; the view's aligned placement turns it a quarter about z, the
    // assembly placement shifts the instance by (0, 0, 3). Back from both, the plane is at x = 0 with
    // directions (0, 1, 0) and (0, 0, 1), and its origin (0, 10, -3).
    selection.SetViewPlane(KyrMathPlane(KyrMathPoint(10, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1)));
    selection.SetAlignedTransformation(
        KyrMathTransformation::Rotation(KyrMathPoint(0, 0, 0), KyrMathVector(0, 0, 1), -std::acos(-1.0) / 2));
    selection.SetAssemblyTransformation(KyrMathTransformation::Translation(KyrMathVector(0, 0, 3)));
    ASSERT_EQ(S_OK, Ends(5));
    ExpectEnds(2 - 10, 7 + 3, 6 - 10, -2 + 3, "placed front view");
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PartialDimExtremities, NoSelectionNoCurveOrNoPlaneToProjectOnAreReported) {
    const CheckReport pointer{"ON POINTER ", "", kSource};
    const CheckReport handler{"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource};
    const CheckReport inverse{"BOOL IS FALSE", "", kSource};
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::GetCurvesExtremitiesForPartialDim(nullptr, Mode(3), start, end));
    ExpectEnds(-1, -1, -1, -1, "no selection");

    // A degenerate placement: the outputs keep the curve's ends in the view.
    const double flat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    selection.SetAssemblyTransformation(KyrMathTransformation(flat, KyrMathVector()));
    EXPECT_EQ(E_UNEXPECTED, Ends(5));
    ExpectEnds(1, 2, 5, 4, "a degenerate placement");

    selection.Set3DWireframeGeometry(KyrAnn3DGeometry(1, {{1, 2, 7}}));
    EXPECT_EQ(E_UNEXPECTED, Ends(5));
    EXPECT_EQ(S_OK, Ends(3));

    start = end = KyrMathPoint2D(-1, -1);
    for (const KyrAnn2DGeometry& geometry : {KyrAnn2DGeometry(), KyrAnn2DGeometry(1, {{1, 1}}),
                                             KyrAnn2DGeometry(3, {{0, 0}, {1, 0}}), KyrAnn2DGeometry(4, {{1, 1}})}) {
        selection.Set2DGeometry(geometry);
        EXPECT_EQ(E_UNEXPECTED, Ends(3));
    }
    ExpectEnds(-1, -1, -1, -1, "no curve");
    EXPECT_EQ(std::vector<CheckReport>({pointer, inverse, handler, handler, handler, handler, handler}), Checks());
}
}  // namespace
