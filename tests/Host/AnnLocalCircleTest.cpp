// The local circle of an ellipse or a curve at the foot of a point: the osculating circle of an ellipse, the
// circle through a curve's vertex nearest the foot and its neighbours, and the kinds and shapes that have none.
#include <gtest/gtest.h>

#include "KyrAnn2DGeometry.h"
#include "VelmoraTest.h"

namespace {
class AnnLocalCircle : public VelmoraTest {};

TEST_F(AnnLocalCircle, CentresAndStartPointsByKindAndPlace) {
    // The whole ellipse with semi-axes 4 along x and 2 along y: at the end of the major axis the centre of
    // curvature lies at (a^2 - b^2) / a = 3 (radius b^2 / a = 1), at the end of the minor one at
    // (b^2 - a^2) / b = -6 (radius a^2 / b = 8).
    const KyrAnn2DGeometry ellipse(4, {KyrMathPoint2D(0, 0), KyrMathPoint2D(4, 0), KyrMathPoint2D(0, 2)});
    // Four points of the circle of radius 5 about (1, 1), and a curve turning at (10, 0).
    const KyrAnn2DGeometry round(
        5, {KyrMathPoint2D(6, 1), KyrMathPoint2D(4, 5), KyrMathPoint2D(1, 6), KyrMathPoint2D(-2, 5)});
    const KyrAnn2DGeometry corner(5, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0), KyrMathPoint2D(10, 10)});
    struct Case {
        const char* what;
        const KyrAnn2DGeometry* geometry;
        KyrMathPoint2D point;
        HRESULT answer;
        KyrMathPoint2D centre, start;
    };
    const Case cases[] = {
        {"ellipse at its major vertex", &ellipse, {5, 0}, S_OK, {3, 0}, {4, 0}},
        {"ellipse at its minor vertex", &ellipse, {0, 3}, S_OK, {0, -6}, {0, 2}},
        {"curve near an interior vertex", &round, {4.2, 5.4}, S_OK, {1, 1}, {4, 5}},
        // Near the first segment the first interior vertex stands; the start point is on the circle.
        {"curve near its start", &round, {6.5, 1}, S_OK, {1, 1}, {6, 1}},
        // Three vertices of a square: the circle about its centre, through the corner the point is nearest.
        {"curve at its corner", &corner, {11, -1}, S_OK, {5, 5}, {10, 0}},
    };
    for (const Case& c : cases) {
        KyrMathPoint2D centre(-99, -99), start(-99, -99);
        ASSERT_EQ(c.answer, c.geometry->GetLocalCircle(c.point, centre, start)) << c.what;
        EXPECT_NEAR(c.centre.GetX(), centre.GetX(), 1e-6) << c.what;
        EXPECT_NEAR(c.centre.GetY(), centre.GetY(), 1e-6) << c.what;
        EXPECT_NEAR(c.start.GetX(), start.GetX(), 1e-6) << c.what;
        EXPECT_NEAR(c.start.GetY(), start.GetY(), 1e-6) << c.what;
    }
}

TEST_F(AnnLocalCircle, NoneForOtherKindsShortCurvesAndPointsInLine) {
    const KyrAnn2DGeometry circle(3, {KyrMathPoint2D(0, 0), KyrMathPoint2D(2, 0)});
    const KyrAnn2DGeometry line(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(2, 0)});
    const KyrAnn2DGeometry two(5, {KyrMathPoint2D(0, 0), KyrMathPoint2D(2, 0)});
    const KyrAnn2DGeometry straight(5, {KyrMathPoint2D(0, 0), KyrMathPoint2D(2, 0), KyrMathPoint2D(4, 0)});
    const KyrAnn2DGeometry none;
    for (const KyrAnn2DGeometry* geometry : {&circle, &line, &two, &straight, &none}) {
        KyrMathPoint2D centre(-99, -99), start(-99, -99);
        EXPECT_EQ(E_FAIL, geometry->GetLocalCircle(KyrMathPoint2D(1, 1), centre, start));
        EXPECT_EQ(-99.0, centre.GetX());
        EXPECT_EQ(-99.0, start.GetY());
    }
}
}  // namespace
