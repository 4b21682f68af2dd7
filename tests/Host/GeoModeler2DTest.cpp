// The 2D geometric modeler of the stand-in: container and factory, a plane's surface parameters, p-lines and
// p-circles by arc length with their limits and evaluation, intersections with both parameters and tangency,
// the minimum distance from a point, and the point set of N dimensions.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrCartesianPoint.h"
#include "KyrGeoFactory.h"
#include "KyrIPGMIntersectionPCrvPCrv.h"
#include "KyrMathSetOfPointsND.h"
#include "KyrPCircle.h"
#include "KyrPGMDistanceMin.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "KyrSoftwareConfiguration.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
// Allowed error for computed values. It is far below the resolution of 0.001 given to the
// container, so a result that is off by as much as the modeler tolerates still fails.
constexpr double Eps = 1.0e-9;

class GeoModeler2D : public ::testing::Test {
protected:
    void SetUp() override {
        container = GkxCreateRootContainer("KyrGeoFactory", 0.001);
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs. That
        // is why TearDown tests the container for null.
        ASSERT_NE(nullptr, container);
        factory = container->GetProtectedFactory();
        plane = factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
        ASSERT_NE(nullptr, plane);
    }
    void TearDown() override {
        // The tests do not delete the planes and curves they make. These belong to the container,
        // so their pointers must not be used after Close.
        if (container) container->Close();
    }
    // The ends are given in the plane's own parameters, not as points in space. The result is null
    // when the factory refuses them.
    KyrPLine* Line(double x1, double y1, double x2, double y2) {
        return factory->CreatePLine(KyrSurParam(x1, y1), KyrSurParam(x2, y2), plane);
    }
    // The angles are in radians, and without them the circle is whole.
    KyrPCircle* Circle(double cx, double cy, double r, double start = 0.0, double end = 2.0 * Pi) {
        return factory->CreatePCircle(r, KyrSurParam(cx, cy), start, end, plane);
    }
    // first and second are the parameters of the point on the two curves in the order they were
    // passed. u and v are its place on the plane.
    struct Crossing {
        double first, second, u, v;
        int tangent;
    };
    std::vector<Crossing> Intersect(KyrPCurve* a, KyrPCurve* b) {
        KyrIPGMIntersectionPCrvPCrv* op = KyrPGMCreateIntersection(factory, nullptr, a, b, 1);
        // An ASSERT cannot be used in a function that returns a value, so the null case is
        // reported here and left by the return below.
        EXPECT_NE(nullptr, op);
        std::vector<Crossing> out;
        if (!op) return out;
        op->Run();
        // The operator numbers its points from 1. The values are copied out before Release, after
        // which the operator must not be used.
        for (int i = 1; i <= op->GetNumberOfPoints(); ++i) {
            KyrCrvParam p, q;
            KyrSurParam at;
            op->GetParamOnFirst(i, p);
            op->GetParamOnSecond(i, q);
            op->GetPoint(i, at);
            out.push_back({p.GetParam(), q.GetParam(), at.GetU(), at.GetV(), op->IsTangent(i)});
        }
        op->Release();
        return out;
    }

    KyrGeoContainer* container = nullptr;
    KyrGeoFactory* factory = nullptr;
    KyrPlane* plane = nullptr;
};

TEST_F(GeoModeler2D, TheContainerIsMadeOnlyForItsFactoryClassAndOwnsWhatItMakes) {
    EXPECT_EQ(nullptr, GkxCreateRootContainer("KyrOtherFactory", 0.001));
    EXPECT_EQ(nullptr, GkxCreateRootContainer(nullptr, 0.001));
    EXPECT_DOUBLE_EQ(0.001, factory->GetResolution());
    // SetUp has already made a plane, so the count is compared with its value before the line and
    // not with zero.
    int before = factory->GetObjectCount();
    KyrPLine* line = Line(0, 0, 1, 0);
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(before + 1, factory->GetObjectCount());
    factory->Remove(line);
    EXPECT_EQ(before, factory->GetObjectCount());
}

TEST_F(GeoModeler2D, ThePlaneGivesTheCoordinatesAlongItsUnitDirections) {
    KyrPlane* tilted = factory->CreatePlane(KyrMathPoint(1, 2, 3), KyrMathVector(0, 2, 0), KyrMathVector(1, 1, 0));
    ASSERT_NE(nullptr, tilted);
    KyrSurParam param;
    // From the origin (1, 2, 3) the point lies at (3, 3, 4). The first direction (0, 2, 0) becomes
    // (0, 1, 0); the second loses its part along y and becomes (1, 0, 0). The 4 along the normal
    // is dropped, so the point evaluated back has z 3, not 7.
    tilted->GetParam(KyrMathPoint(4, 5, 7), param);
    EXPECT_NEAR(3.0, param.GetU(), Eps);  // along y
    EXPECT_NEAR(3.0, param.GetV(), Eps);  // along x, the second direction made orthogonal
    KyrMathPoint back = tilted->EvalPoint(param);
    EXPECT_NEAR(4.0, back.GetX(), Eps);
    EXPECT_NEAR(5.0, back.GetY(), Eps);
    EXPECT_NEAR(3.0, back.GetZ(), Eps);  // the projection onto the plane
    // The two directions are parallel, so nothing is left of the second once it is made orthogonal
    // to the first.
    EXPECT_EQ(nullptr, factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(2, 0, 0)));
}

TEST_F(GeoModeler2D, CurvesAreMadeOnlyFromValidData) {
    EXPECT_EQ(nullptr, Line(1, 1, 1, 1));
    EXPECT_EQ(nullptr, factory->CreatePLine(KyrSurParam(0, 0), KyrSurParam(1, 0), nullptr));
    EXPECT_EQ(nullptr, Circle(0, 0, 0.0));
    // An end angle below the start angle is refused here, whereas KyrDftFurtiveCircle::Create
    // takes such a pair as an arc through 0.
    EXPECT_EQ(nullptr, Circle(0, 0, 1.0, 1.0, 0.5));
    KyrPLine* line = Line(0, 0, 3, 4);
    ASSERT_NE(nullptr, line);
    EXPECT_TRUE(line->IsA("KyrPLine"));
    EXPECT_FALSE(line->IsA("KyrPCircle"));
    EXPECT_TRUE(line->IsAKindOf("KyrPCurve"));
    EXPECT_TRUE(Circle(0, 0, 1)->IsA("KyrPCircle"));
}

TEST_F(GeoModeler2D, ALineRunsByArcLengthFromItsStart) {
    KyrPLine* line = Line(1, 1, 4, 5);
    KyrCrvParam start, end;
    line->GetStartParam(start);
    line->GetEndParam(end);
    EXPECT_DOUBLE_EQ(0.0, start.GetParam());
    EXPECT_DOUBLE_EQ(5.0, end.GetParam());
    KyrSurParam point;
    KyrMathVector2D tangent;
    // The line is (3, 4) long, so its length is 5 and 2.5 is its middle: (1 + 1.5, 1 + 2) = (2.5,
    // 3). With arc length as parameter the first derivative has length 1.
    line->Eval(KyrCrvParam(2.5), KyrCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent);
    EXPECT_NEAR(2.5, point.GetU(), Eps);
    EXPECT_NEAR(3.0, point.GetV(), Eps);
    EXPECT_NEAR(0.6, tangent.GetX(), Eps);
    EXPECT_NEAR(0.8, tangent.GetY(), Eps);
}

TEST_F(GeoModeler2D, ACircleRunsByArcLengthAndItsAngleIsParameterOverRadius) {
    KyrPCircle* circle = Circle(1, 0, 2.0, Pi / 2.0, Pi);
    KyrCrvParam start, end;
    circle->GetStartParam(start);
    circle->GetEndParam(end);
    // The parameter is angle times radius, 2 * pi/2 = pi, so it does not start at 0 for an arc.
    // The furtive circle differs here: its parameter starts at 0 at the start angle.
    EXPECT_NEAR(Pi, start.GetParam(), Eps);
    EXPECT_NEAR(2.0 * Pi, end.GetParam(), Eps);
    KyrSurParam point;
    KyrMathVector2D tangent;
    circle->Eval(start, KyrCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent);
    EXPECT_NEAR(1.0, point.GetU(), Eps);
    EXPECT_NEAR(2.0, point.GetV(), Eps);
    // At angle pi/2 the tangent points to negative u, so the circle runs counter-clockwise.
    EXPECT_NEAR(-1.0, tangent.GetX(), Eps);
    EXPECT_NEAR(0.0, tangent.GetY(), Eps);
}

TEST_F(GeoModeler2D, LimitsNarrowACurveAndRefuseAnInvertedPair) {
    KyrPLine* line = Line(0, 0, 10, 0);
    // Limits cut the curve but do not shift its parameters: the start point at 2 is still 2 units
    // from the original start.
    line->SetLimits(KyrCrvLimits(KyrCrvParam(2.0), KyrCrvParam(7.0)));
    KyrSurParam first, last;
    line->GetStartPoint(first);
    line->GetEndPoint(last);
    EXPECT_NEAR(2.0, first.GetU(), Eps);
    EXPECT_NEAR(7.0, last.GetU(), Eps);
    // The low limit is above the high one, so the pair is ignored and the earlier limits of 2 and
    // 7 stay in force.
    line->SetLimits(KyrCrvLimits(KyrCrvParam(8.0), KyrCrvParam(1.0)));
    KyrCrvLimits kept;
    line->GetLimits(kept);
    EXPECT_DOUBLE_EQ(2.0, kept.GetLow().GetParam());
    EXPECT_DOUBLE_EQ(7.0, kept.GetHigh().GetParam());
}

TEST_F(GeoModeler2D, TwoSegmentsCrossOnlyWithinTheirLimits) {
    std::vector<Crossing> hit = Intersect(Line(0, 0, 4, 0), Line(1, -1, 1, 3));
    ASSERT_EQ(1u, hit.size());
    EXPECT_NEAR(1.0, hit[0].first, Eps);
    EXPECT_NEAR(1.0, hit[0].second, Eps);
    EXPECT_EQ(0, hit[0].tangent);
    EXPECT_TRUE(Intersect(Line(0, 0, 4, 0), Line(5, -1, 5, 3)).empty());
    // An end within the tolerance still counts.
    EXPECT_EQ(1u, Intersect(Line(0, 0, 4, 0), Line(4.0005, -1, 4.0005, 3)).size());
}

TEST_F(GeoModeler2D, CollinearSegmentsOverlapWithoutPoints) {
    // The operator is used directly because Intersect does not pass on the overlap code. Run is
    // not called, so the operator must already have its result once it is made.
    KyrIPGMIntersectionPCrvPCrv* op = KyrPGMCreateIntersection(factory, nullptr, Line(0, 0, 4, 0), Line(2, 0, 6, 0), 1);
    ASSERT_NE(nullptr, op);
    EXPECT_EQ(0, op->GetNumberOfPoints());
    // The segments share the stretch from 2 to 4, which is not given as points. The count of 0
    // looks like a miss, and only this code tells the two apart.
    EXPECT_EQ(1, op->GetOverlapCode());
    op->Release();
}

TEST_F(GeoModeler2D, ALineCrossesACircleTwiceInItsOwnOrderWithTheCircleParameters) {
    std::vector<Crossing> hit = Intersect(Line(-5, 0, 5, 0), Circle(0, 0, 2));
    ASSERT_EQ(2u, hit.size());
    // The line starts at u = -5 and meets the circle at u = -2 and u = 2, that is after 3 and 7.
    EXPECT_NEAR(3.0, hit[0].first, Eps);
    EXPECT_NEAR(2.0 * Pi, hit[0].second, Eps);  // angle pi, radius 2
    EXPECT_NEAR(7.0, hit[1].first, Eps);
    // The point (2, 0) is where the whole circle begins and ends. It is reported once, with
    // parameter 0 and not 4 * pi.
    EXPECT_NEAR(0.0, hit[1].second, Eps);
    // The circle first: its own parameters order the points.
    std::vector<Crossing> back = Intersect(Circle(0, 0, 2), Line(-5, 0, 5, 0));
    ASSERT_EQ(2u, back.size());
    EXPECT_NEAR(0.0, back[0].first, Eps);
    EXPECT_NEAR(7.0, back[0].second, Eps);
}

TEST_F(GeoModeler2D, TangencyIsOnePointFlaggedTangent) {
    struct Case {
        const char* name;
        bool circles;
        // For a circle, a and b are the centre, c is the radius and d is not used.
        double a, b, c, d;  // line ends, or the second circle's centre and radius
        double expectU, expectV;
    } cases[] = {
        {"line touching", false, -3, 2, 3, 2, 0, 2},
        {"line within the tolerance", false, -3, 2.0004, 3, 2.0004, 0, 2},
        {"circle outside", true, 5, 0, 3, 0, 2, 0},
        {"circle inside", true, 1, 0, 1, 0, 2, 0},
    };
    for (const Case& c : cases) {
        // The cast gives both branches a common type: a KyrPCircle pointer and a KyrPLine pointer
        // do not convert to each other.
        KyrPCurve* other = c.circles ? static_cast<KyrPCurve*>(Circle(c.a, c.b, c.c)) : Line(c.a, c.b, c.c, c.d);
        std::vector<Crossing> hit = Intersect(other, Circle(0, 0, 2));
        ASSERT_EQ(1u, hit.size()) << c.name;
        EXPECT_EQ(1, hit[0].tangent) << c.name;
        EXPECT_NEAR(c.expectU, hit[0].u, 1e-6) << c.name;
        // The line at v = 2.0004 misses the circle by 0.0004, within the resolution. The expected
        // v is 2 to within 1e-6, so the reported point lies on the circle and not on the line.
        EXPECT_NEAR(c.expectV, hit[0].v, 1e-6) << c.name;
    }
}

TEST_F(GeoModeler2D, TwoCirclesCrossTwiceAndConcentricOnesOverlapOrMiss) {
    std::vector<Crossing> hit = Intersect(Circle(0, 0, 5), Circle(6, 0, 5));
    ASSERT_EQ(2u, hit.size());
    // The centres are 6 apart, so the points lie halfway at u = 3, with v = 4 and -4 because 25 -
    // 9 = 16. On the first circle (3, 4) comes at a smaller angle than (3, -4), which sets the
    // order.
    EXPECT_NEAR(3.0, hit[0].u, Eps);
    EXPECT_NEAR(4.0, hit[0].v, Eps);
    EXPECT_NEAR(-4.0, hit[1].v, Eps);
    EXPECT_LT(hit[0].first, hit[1].first);
    KyrIPGMIntersectionPCrvPCrv* same = KyrPGMCreateIntersection(factory, nullptr, Circle(0, 0, 2), Circle(0, 0, 2), 1);
    EXPECT_EQ(0, same->GetNumberOfPoints());
    EXPECT_EQ(1, same->GetOverlapCode());
    same->Release();
    EXPECT_TRUE(Intersect(Circle(0, 0, 2), Circle(0, 0, 3)).empty());
}

TEST_F(GeoModeler2D, AnArcCrossesOnlyWithinItsAngles) {
    // The upper half circle meets the vertical line at its top only.
    std::vector<Crossing> hit = Intersect(Circle(0, 0, 2, 0, Pi), Line(0, -5, 0, 5));
    ASSERT_EQ(1u, hit.size());
    EXPECT_NEAR(Pi, hit[0].first, Eps);
    EXPECT_NEAR(7.0, hit[0].second, Eps);
    // An arc from -pi/2 to pi/2 keeps its parameters within its limits at angle -pi/2.
    std::vector<Crossing> low = Intersect(Circle(0, 0, 2, -Pi / 2.0, Pi / 2.0), Line(0, -5, 0, 5));
    ASSERT_EQ(2u, low.size());
    // The bottom point could also be named 3 * pi, one full turn of 4 * pi further on. That is
    // outside the limits of -pi to pi, so -pi is required.
    EXPECT_NEAR(-Pi, low[0].first, Eps);
    EXPECT_NEAR(Pi, low[1].first, Eps);
}

TEST_F(GeoModeler2D, OperatorsNeedBothCurvesOnOneSurface) {
    KyrPlane* other = factory->CreatePlane(KyrMathPoint(0, 0, 1), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
    // In plane parameters this line would cross the other one at (0, 0), but its plane lies 1
    // higher. Comparing the parameters alone would find a crossing that does not exist.
    KyrPLine* elsewhere = factory->CreatePLine(KyrSurParam(0, -1), KyrSurParam(0, 1), other);
    EXPECT_EQ(nullptr, KyrPGMCreateIntersection(factory, nullptr, Line(-1, 0, 1, 0), elsewhere, 1));
    EXPECT_EQ(nullptr, KyrGkxCreateIntersection(factory, nullptr, Line(-1, 0, 1, 0), nullptr, 0));
    EXPECT_EQ(nullptr, KyrPGMCreateIntersection(nullptr, nullptr, Line(-1, 0, 1, 0), Line(0, -1, 0, 1), 1));
}

TEST_F(GeoModeler2D, TheMinimumDistanceFindsTheNearestPointWithinTheLimits) {
    struct Case {
        const char* name;
        double x, y, z;
        bool circle;
        // The distance is measured in space: the point 2 above the plane has its foot at 3 and
        // distance 2. When the foot falls before the start, the end point counts: from (-3, 4) to
        // (0, 0) is 5.
        double param, distance;
    } cases[] = {
        {"foot on the segment", 3, 4, 0, false, 3.0, 4.0},
        {"before the start", -3, 4, 0, false, 0.0, 5.0},
        {"beyond the end", 13, 0, 0, false, 10.0, 3.0},
        {"off the plane", 3, 0, 2, false, 3.0, 2.0},
        {"circle", 0, 5, 0, true, Pi, 3.0},
        {"beyond the arc: nearer end", 0, -5, 0, true, 0.0, std::sqrt(29.0)},
    };
    for (const Case& c : cases) {
        KyrPCurve* curve = c.circle ? static_cast<KyrPCurve*>(Circle(0, 0, 2, 0, Pi)) : Line(0, 0, 10, 0);
        KyrSoftwareConfiguration* config = new KyrSoftwareConfiguration;
        KyrPGMDistanceMin* op =
            KyrPGMCreateDistanceMin(factory, config, factory->CreateCartesianPoint(c.x, c.y, c.z), curve, 0);
        // The caller gives up its reference before reading the operator, so the results must not
        // depend on the caller keeping the configuration.
        config->Release();
        ASSERT_NE(nullptr, op) << c.name;
        KyrCrvParam param;
        op->GetParam(param);
        // In the last case both ends of the arc, (2, 0) and (-2, 0), are sqrt(4 + 25) from the
        // point. The expected parameter 0 means that the start is taken on a tie.
        EXPECT_NEAR(c.param, param.GetParam(), 1e-9) << c.name;
        EXPECT_NEAR(c.distance, op->GetDistance(), 1e-9) << c.name;
        op->Release();
    }
    EXPECT_EQ(nullptr, KyrPGMCreateDistanceMin(factory, nullptr, nullptr, Line(0, 0, 1, 0), 0));
}

TEST(MathSetOfPointsND, AppendsUnlessNearTheLastAndContainsWithinTheTolerance) {
    KyrMathSetOfPointsND set(2);
    const double a[2] = {0, 0}, b[2] = {1, 0}, nearB[2] = {1.0005, 0}, backToA[2] = {0, 0};
    EXPECT_EQ(1, set.AddNewPoint(a, 0.001));
    EXPECT_EQ(1, set.AddNewPoint(b, 0.001));
    // The point is 0.0005 from b, the last one added, so it is not stored and the result is 0.
    EXPECT_EQ(0, set.AddNewPoint(nearB, 0.001));
    EXPECT_EQ(1, set.AddNewPoint(backToA, 0.001));  // only the last point is compared
    EXPECT_EQ(3, set.GetNumberOfPoints());
    // b is no longer the last point here, so IsContaining looks further back than AddNewPoint
    // does.
    EXPECT_EQ(1, set.IsContaining(nearB, 0.001));
    EXPECT_EQ(0, set.IsContaining(nearB, 0.0001));
    const double far[2] = {0.5, 0.5};
    EXPECT_EQ(0, set.IsContaining(far, 0.1));
    // Points are numbered from 1, so 2 is b. With three points stored, 0 and 4 are just outside
    // the range and give null.
    ASSERT_NE(nullptr, set.GetPoint(2));
    EXPECT_DOUBLE_EQ(1.0, set.GetPoint(2)[0]);
    EXPECT_EQ(nullptr, set.GetPoint(0));
    EXPECT_EQ(nullptr, set.GetPoint(4));
    EXPECT_EQ(0, set.AddNewPoint(nullptr, 0.001));
}
}  // namespace
