// A sketch's point on a curve is a 2D point at its parameter on the curve, so it has the geometry of a point.
#include <gtest/gtest.h>

#include "IDMPoint2D.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrDMGeometry2D.h"
#include "KyrMathConstants.h"
#include "KyrSkmRestrictedServices.h"
#include "VelmoraTest.h"

namespace {
class SketchPointOnCurveTest : public VelmoraTest {};

// The point lies at its parameter on the curve (a line's parameter its length from the start, a circle's its arc
// length), and its 2D geometry is that point.
TEST_F(SketchPointOnCurveTest, ThePointLiesAtItsParameterOnTheCurve) {
    struct Case {
        const char* what;
        KyrSmartPtr<KyrDMCurve2D> curve;
        double parameter;
        KyrMathPoint2D at;
    };
    const Case cases[] = {
        {"a line, 2.5 from its start",
         KyrAdopt<KyrDMCurve2D>(new KyrDMLine2D({1.0, 1.0}, {4.0, 5.0})),
         2.5,
         {2.5, 3.0}},
        {"a line's end", KyrAdopt<KyrDMCurve2D>(new KyrDMLine2D({1.0, 1.0}, {4.0, 5.0})), 5.0, {4.0, 5.0}},
        {"a circle, a quarter turn on",
         KyrAdopt<KyrDMCurve2D>(new KyrDMCircle2D({2.0, 0.0}, 2.0, 0.0, 2.0 * KyrPI)),
         KyrPI,
         {2.0, 2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrSmartPtr<KyrSketchPointOnCurve> point =
            KyrAdopt(new KyrSketchPointOnCurve(nullptr, static_cast<IDMCurve2D*>(c.curve.get()), c.parameter));
        IDMPoint2D_var asPoint(static_cast<KyrI2DPointOnCurve*>(point.get()));
        ASSERT_TRUE(asPoint);
        KyrMathPoint2D at;
        ASSERT_EQ(S_OK, asPoint->GetCoordinates(at));
        EXPECT_NEAR(0.0, at.DistanceTo(c.at), 1.0e-12);
        KyrAnn2DGeometry geometry;
        ASSERT_EQ(S_OK, KyrAnnGeomToolBox::Build2DGeometry(asPoint.get(), KyrAnnConfiguration::Default, geometry));
        ASSERT_NE(nullptr, geometry.AsAnnPoint());
        EXPECT_NEAR(0.0, geometry.AsAnnPoint()->GetPoint().DistanceTo(c.at), 1.0e-12);
    }
}

// On no curve, or on an object that is no curve, the point has no coordinates (E_FAIL, the output untouched).
TEST_F(SketchPointOnCurveTest, WithoutACurveThePointHasNoCoordinates) {
    auto notACurve = KyrAdopt(new KyrDMPoint2D({3.0, 3.0}));
    for (KyrBaseUnknown* curve : {static_cast<KyrBaseUnknown*>(nullptr),
                                  static_cast<KyrBaseUnknown*>(static_cast<IDMPoint2D*>(notACurve.get()))}) {
        KyrSmartPtr<KyrSketchPointOnCurve> point = KyrAdopt(new KyrSketchPointOnCurve(nullptr, curve, 1.0));
        KyrMathPoint2D at(7.0, 8.0);
        EXPECT_EQ(E_FAIL, point->GetCoordinates(at));
        EXPECT_EQ(KyrMathPoint2D(7.0, 8.0).DistanceTo(at), 0.0);
        KyrAnn2DGeometry geometry;
        EXPECT_EQ(E_FAIL, KyrAnnGeomToolBox::Build2DGeometry(static_cast<IDMPoint2D*>(point.get()),
                                                             KyrAnnConfiguration::Default, geometry));
    }
}
}  // namespace
