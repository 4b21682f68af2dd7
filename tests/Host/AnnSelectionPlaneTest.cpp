// A selection's view plane: the plane it was made on (without a view), else its view's plane, else the XY plane.
#include <gtest/gtest.h>

#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwView.h"
#include "VelmoraTest.h"

namespace {
class AnnSelectionPlane : public VelmoraTest {};

void ExpectPlane(const KyrMathPlane& expected, const KyrMathPlane& actual, const char* what) {
    EXPECT_NEAR(0.0, (expected.GetOrigin() - actual.GetOrigin()).Norm(), 1e-12) << what;
    EXPECT_NEAR(0.0, (expected.GetFirstDirection() - actual.GetFirstDirection()).Norm(), 1e-12) << what;
    EXPECT_NEAR(0.0, (expected.GetSecondDirection() - actual.GetSecondDirection()).Norm(), 1e-12) << what;
}

TEST_F(AnnSelectionPlane, ASelectionIsOnThePlaneItWasMadeOnOrOnItsView) {
    const KyrMathPlane tilted(KyrMathPoint(1, 2, 3), KyrMathVector(0, 1, 0), KyrMathVector(0, 0, 1));
    const KyrMathPlane other(KyrMathPoint(0, 0, 5), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1));
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {4, 0}))));
    auto drawn = KyrAdopt(new KyrDrwView("View"));
    drawn->SetViewPlane(other);
    KyrBaseUnknown_var view(static_cast<KyrIView*>(drawn.get()));
    const KyrMathPoint2D pick(1, 0);

    const KyrAnnSelection onPlane(tilted, line.get(), &pick, 2);
    KyrMathPlane plane;
    ASSERT_EQ(S_OK, onPlane.GetViewPlane(plane));
    ExpectPlane(tilted, plane, "made on a plane");
    EXPECT_EQ(nullptr, onPlane.GetView()) << "made on a plane, in no view";
    KyrMathPoint2D picked;
    ASSERT_EQ(S_OK, onPlane.GetPoint(picked));
    EXPECT_EQ(1.0, picked.GetX());

    const KyrAnnSelection inView(KyrIAnn2DPresentationContext_var(view.get()).get(), line.get(), &pick, 2);
    ASSERT_EQ(S_OK, inView.GetViewPlane(plane));
    ExpectPlane(other, plane, "made in a view");

    const KyrAnnSelection alone(nullptr, line.get(), nullptr, 2);
    ASSERT_EQ(S_OK, alone.GetViewPlane(plane));
    ExpectPlane(KyrMathPlane(), plane, "made in no view");
}
}  // namespace
