// The stand-in's 3D relimiting of annotation geometry: a circle, an arc, an ellipse and a polyline laid in a plane
// slanted to the view keep the part between the feet of two points, in the element's sense (flag 1) or from the
// first point to the second (flag 0); refusals leave the geometry as it was; laid flat, each gives what the 2D
// relimiting gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrMathConstants.h"
#include "VelmoraTest.h"

namespace {
class Ann3DRelimit : public VelmoraTest {};

// The plane the curves lie in: through (1, 2, 3), spanned by x and by y turned 60 degrees out of the view.
const KyrMathPoint kOrigin(1, 2, 3);
// kE1 and kE2 are perpendicular unit vectors, so the x and y given to At are true distances in the
// slanted plane and the expected lengths can be worked out flat.
const KyrMathVector kE1(1, 0, 0);
const KyrMathVector kE2(0, std::cos(KyrPI / 3.0), std::sin(KyrPI / 3.0));
// Needs kE1 and kE2 initialised first, which their order of declaration here ensures. It comes out
// as (0, -0.866, 0.5), and angles count from kE1 towards kE2 about it.
const KyrMathVector kNormal = kE1.Cross(kE2);

// At(4, 1) is (1 + 4, 2 + 0.5, 3 + 0.866) = (5, 2.5, 3.866): a step in the plane's y changes both
// y and z of the space.
KyrMathPoint At(double x, double y) {
    return kOrigin + kE1 * x + kE2 * y;
}

// The point of the circle of radius 5 about the plane's origin at the angle (from the plane's x).
KyrMathPoint OnCircle(double angle) {
    return At(5.0 * std::cos(angle), 5.0 * std::sin(angle));
}
// t is the parameter of the ellipse, not the angle seen from its centre: t = pi / 4 gives (4.243,
// 2.121) in the plane, which lies at about 26.6 degrees.
KyrMathPoint OnEllipse(double t) {
    return At(6.0 * std::cos(t), 3.0 * std::sin(t));
}

// The length of the ellipse of semi-axes 6 and 3 between two of its parameters, by the test's own fine
// Simpson sum.
double EllipseArc(double from, double to) {
    // Simpson's rule needs an even number of steps: inner samples weigh 4 at odd and 2 at even
    // indices, the two ends weigh 1, and the last inner sample must be an odd one.
    const int steps = 200000;
    const double h = (to - from) / steps;
    auto speed = [](double t) { return std::hypot(6.0 * std::sin(t), 3.0 * std::cos(t)); };
    double sum = speed(from) + speed(to);
    for (int i = 1; i < steps; ++i) sum += speed(from + i * h) * (i % 2 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

// The two ends of a 3D geometry, read from its data.
void Ends(const KyrAnn3DGeometry& geometry, KyrMathPoint& start, KyrMathPoint& end) {
    const std::vector<KyrMathPoint>& points = geometry.GetPoints();
    const int kind = geometry.GetGeometryType();
    // Kinds 3 and 4 are read as a centre, two axes and two parameters, so the ends must be
    // evaluated; the axes have to carry the radius or semi-axes in their lengths. The other kinds
    // are read straight from their points.
    if (kind == 3 || kind == 4) {
        auto at = [&](double t) {
            return points[0] + geometry.GetFirstAxis() * std::cos(t) + geometry.GetSecondAxis() * std::sin(t);
        };
        start = at(geometry.GetStart());
        end = at(geometry.GetEnd());
        return;
    }
    start = points.front();
    // A closed polyline ends where it starts. The square below is given four corners without
    // repeating the first, so its last corner At(0, 4) would be the wrong end.
    end = geometry.IsClosed() ? points.front() : points.back();
}

void ExpectPoint(const KyrMathPoint& expected, const KyrMathPoint& actual, double eps, const char* what) {
    EXPECT_NEAR(expected.GetX(), actual.GetX(), eps) << what;
    EXPECT_NEAR(expected.GetY(), actual.GetY(), eps) << what;
    EXPECT_NEAR(expected.GetZ(), actual.GetZ(), eps) << what;
}

TEST_F(Ann3DRelimit, CurvesInASlantedPlaneKeepThePartBetweenTheFeet) {
    const KyrAnn3DGeometry circle = KyrAnn3DGeometry::Circle(kOrigin, kNormal, kE1, 5.0);
    // Three quarters of a turn, 5 * 1.5 pi = 7.5 pi long. Being open, it has no way round past its
    // start, so flag 0 with the feet reversed still gives the part in its own sense, unlike the
    // circle.
    const KyrAnn3DGeometry arc = KyrAnn3DGeometry::Circle(kOrigin, kNormal, kE1, 5.0, false, 0.0, 1.5 * KyrPI);
    const KyrAnn3DGeometry ellipse = KyrAnn3DGeometry::Ellipse(kOrigin, kE1 * 6.0, kE2 * 3.0);
    // The sides add up to 4 + 3 + 4 = 11. The feet At(4, 1) and At(1, 0) lie 5 and 1 along it,
    // which leaves 4; flag 0 turns the result round to follow the points, flag 1 does not.
    const KyrAnn3DGeometry polyline = KyrAnn3DGeometry::Curve({At(0, 0), At(4, 0), At(4, 3), At(0, 3)});
    // Its closing side runs from At(0, 4) back to At(0, 0). At(0, 3) lies 13 along the perimeter
    // of 16 and At(0, 0) counts as 16, so the part kept is 3 long.
    const KyrAnn3DGeometry square = KyrAnn3DGeometry::Curve({At(0, 0), At(4, 0), At(4, 4), At(0, 4)}, true);
    const KyrAnn3DGeometry line(2, {At(0, 0), At(10, 0)});
    // A comparison with a NaN is false, so a plain "too far" test would let it through. The arc
    // gets it in the first point and the ellipse in the second, to cover both arguments.
    const double pi = KyrPI, nan = std::numeric_limits<double>::quiet_NaN();
    const double fullEllipse = EllipseArc(0.0, 2.0 * pi);
    const KyrMathVector lift = kNormal * 2.0;  // off the plane: the feet stay where they were
    struct Case {
        const char* what;
        KyrAnn3DGeometry geometry;
        KyrMathPoint first, second;
        int flag;
        HRESULT answer;
        double length;  // on a refusal, the length the geometry keeps
        // The ends are in the order of the result's own sense: a part of the right length that
        // runs the wrong way still fails.
        KyrMathPoint start, end;
        double eps;
    };
    // On the circle, flag 0 from pi to pi / 2 passes the closing point and keeps 1.5 pi of angle,
    // hence 7.5 pi. A foot on the closing point can count as either end: with the other foot at pi
    // / 2 it is taken as 0, giving the quarter from 0 to pi / 2 rather than the three quarters
    // that the order of the points would give, and with the other foot at 1.5 pi it is taken as 2
    // pi. In the refused rows the length and ends are those of the whole curve.
    const Case cases[] = {
        {"a circle, flag 1: in its sense whatever the order", circle, OnCircle(pi), OnCircle(pi / 2), 1, S_OK, 2.5 * pi,
         OnCircle(pi / 2), OnCircle(pi), 1e-9},
        {"a circle, flag 0: from the first to the second", circle, OnCircle(pi / 2), OnCircle(pi), 0, S_OK, 2.5 * pi,
         OnCircle(pi / 2), OnCircle(pi), 1e-9},
        {"a circle, flag 0 the other way: on past its start", circle, OnCircle(pi), OnCircle(pi / 2), 0, S_OK, 7.5 * pi,
         OnCircle(pi), OnCircle(pi / 2), 1e-9},
        {"a circle cut where it closes, the other foot in its first half", circle, OnCircle(pi / 2), OnCircle(0), 0,
         S_OK, 2.5 * pi, OnCircle(0), OnCircle(pi / 2), 1e-9},
        {"a circle cut where it closes, the other foot in its second half", circle, OnCircle(1.5 * pi), OnCircle(0), 0,
         S_OK, 2.5 * pi, OnCircle(1.5 * pi), OnCircle(2 * pi), 1e-9},
        {"an arc, flag 0 reversed: it keeps its sense", arc, OnCircle(pi), OnCircle(pi / 2), 0, S_OK, 2.5 * pi,
         OnCircle(pi / 2), OnCircle(pi), 1e-9},
        {"an arc, flag 1, points off its plane", arc, OnCircle(pi / 4) + lift, OnCircle(pi) - lift, 1, S_OK, 3.75 * pi,
         OnCircle(pi / 4), OnCircle(pi), 1e-9},
        {"an arc, a point beyond t0", arc, OnCircle(pi / 2) + kNormal * 2.0e6, OnCircle(pi), 1, E_FAIL, 7.5 * pi,
         OnCircle(0), OnCircle(1.5 * pi), 1e-9},
        {"an arc, feet within t1", arc, OnCircle(pi / 2), OnCircle(pi / 2 + 1.0e-4 / 5.0), 1, E_FAIL, 7.5 * pi,
         OnCircle(0), OnCircle(1.5 * pi), 1e-9},
        {"an arc, a point not a number", arc, KyrMathPoint(nan, 0, 0), OnCircle(pi), 0, E_FAIL, 7.5 * pi, OnCircle(0),
         OnCircle(1.5 * pi), 1e-9},
        {"an ellipse, flag 1", ellipse, OnEllipse(pi), OnEllipse(pi / 2), 1, S_OK, EllipseArc(pi / 2, pi),
         OnEllipse(pi / 2), OnEllipse(pi), 1e-6},
        {"an ellipse, flag 0 the other way", ellipse, OnEllipse(pi), OnEllipse(pi / 2), 0, S_OK,
         fullEllipse - EllipseArc(pi / 2, pi), OnEllipse(pi), OnEllipse(pi / 2), 1e-6},
        {"an ellipse, a point not a number", ellipse, OnEllipse(0.3), KyrMathPoint(0, nan, 0), 1, E_FAIL, fullEllipse,
         OnEllipse(0), OnEllipse(2 * pi), 1e-6},
        {"a polyline, flag 0 reversed", polyline, At(4, 1), At(1, 0), 0, S_OK, 4.0, At(4, 1), At(1, 0), 1e-9},
        {"a polyline, flag 1", polyline, At(4, 1), At(1, 0), 1, S_OK, 4.0, At(1, 0), At(4, 1), 1e-9},
        {"a closed polyline cut where it closes", square, At(0, 3), At(0, 0), 0, S_OK, 3.0, At(0, 3), At(0, 0), 1e-9},
        {"a polyline, feet within t1", polyline, At(2, 0), At(2.0005, 0), 0, E_FAIL, 11.0, At(0, 0), At(0, 3), 1e-9},
        {"a line, flag 0 reversed", line, At(8, 1), At(2, 0), 0, S_OK, 6.0, At(8, 0), At(2, 0), 1e-9},
        {"a point", KyrAnn3DGeometry(1, {At(0, 0)}), At(0, 0), At(1, 0), 1, E_FAIL, 0.0, At(0, 0), At(0, 0), 1e-9},
    };
    for (const Case& c : cases) {
        // Several rows start from the same curve and Relimit changes its object, so the work is
        // done on a copy.
        KyrAnn3DGeometry geometry = c.geometry;
        EXPECT_EQ(c.answer, geometry.Relimit(c.first, c.second, c.flag)) << c.what;
        // No expected length is negative, so a length that was never written cannot pass. The
        // length is read after refusals too, which shows that the curve was not partly changed.
        double length = -1.0;
        ASSERT_EQ(S_OK, geometry.GetLength(length)) << c.what;
        EXPECT_NEAR(c.length, length, c.eps * 10.0) << c.what;
        KyrMathPoint start, end;
        Ends(geometry, start, end);
        ExpectPoint(c.start, start, c.eps, c.what);
        ExpectPoint(c.end, end, c.eps, c.what);
        // Asked only of successes, since a refused closed curve has to stay as it was.
        if (SUCCEEDED(c.answer)) {
            EXPECT_EQ(0, geometry.IsClosed()) << c.what << ": the part is open";
        }
    }
    KyrAnn3DGeometry none;
    EXPECT_EQ(E_FAIL, none.Relimit(At(0, 0), At(1, 0), 1)) << "a geometry of no kind";
}

// A curve laid flat in the view's own plane is relimited as its 2D counterpart is.
TEST_F(Ann3DRelimit, ACurveLaidFlatGivesWhatTheTwoDRelimitingGives) {
    const double pi = KyrPI;
    const KyrMathPoint centre(2, 1, 0);
    const KyrMathVector z(0, 0, 1), x(1, 0, 0), y(0, 1, 0);
    auto flat = [](const KyrMathPoint2D& p) { return KyrMathPoint(p.GetX(), p.GetY(), 0.0); };
    // Both geometries of a row must describe the same curve, with the same centre, size and
    // limits, or the comparison means nothing.
    struct Case {
        const char* what;
        KyrAnn3DGeometry geometry;
        KyrAnn2DGeometry counterpart;
        KyrMathPoint2D first, second;
        int flag;
    };
    const KyrMathPoint2D c(2, 1);
    auto onCircle = [&](double angle) { return c + KyrMathVector2D(std::cos(angle), std::sin(angle)) * 5.0; };
    auto onEllipse = [&](double t) { return c + KyrMathVector2D(6.0 * std::cos(t), 3.0 * std::sin(t)); };
    // The feet at 2.0 and 0.5 on the circle keep 5 * 1.5 = 7.5 with flag 1, and the rest of the
    // turn, about 23.9, with flag 0. No row states its length: the 2D result is the reference.
    const Case cases[] = {
        {"a circle, flag 1", KyrAnn3DGeometry::Circle(centre, z, x, 5.0), KyrAnn2DGeometry(KyrAnnCircle2D(c, 5.0)),
         onCircle(2.0), onCircle(0.5), 1},
        {"a circle, flag 0 on past its start", KyrAnn3DGeometry::Circle(centre, z, x, 5.0),
         KyrAnn2DGeometry(KyrAnnCircle2D(c, 5.0)), onCircle(2.0), onCircle(0.5), 0},
        {"an arc, flag 0 reversed", KyrAnn3DGeometry::Circle(centre, z, x, 5.0, false, 0.0, 1.5 * pi),
         KyrAnn2DGeometry(KyrAnnCircle2D(c, 5.0, 0.0, 1.5 * pi)), onCircle(3.0), onCircle(1.0), 0},
        {"an ellipse, flag 1", KyrAnn3DGeometry::Ellipse(centre, x * 6.0, y * 3.0),
         KyrAnn2DGeometry(KyrAnnEllipse2D(c, {1, 0}, 6.0, 3.0, 0.0, 2 * pi)), onEllipse(2.5), onEllipse(1.0), 1},
        {"an ellipse, flag 0 on past its start", KyrAnn3DGeometry::Ellipse(centre, x * 6.0, y * 3.0),
         KyrAnn2DGeometry(KyrAnnEllipse2D(c, {1, 0}, 6.0, 3.0, 0.0, 2 * pi)), onEllipse(2.5), onEllipse(1.0), 0},
        {"a polyline, flag 0 reversed",
         KyrAnn3DGeometry::Curve({KyrMathPoint(0, 0, 0), KyrMathPoint(4, 0, 0), KyrMathPoint(4, 3, 0)}),
         KyrAnn2DGeometry(5, {{0, 0}, {4, 0}, {4, 3}}),
         {4, 2},
         {1, 0},
         0},
    };
    for (const Case& k : cases) {
        KyrAnn3DGeometry geometry = k.geometry;
        KyrAnn2DGeometry counterpart = k.counterpart;
        ASSERT_EQ(S_OK, geometry.Relimit(flat(k.first), flat(k.second), k.flag)) << k.what;
        ASSERT_EQ(S_OK, counterpart.Relimit(k.first, k.second, k.flag)) << k.what;
        // The two starting values differ by 1, far more than the tolerance, so two lengths left
        // unwritten do not pass as equal; the answers of GetLength are not checked.
        double length3D = -1.0, length2D = -2.0;
        geometry.GetLength(length3D);
        counterpart.GetLength(length2D);
        EXPECT_NEAR(length2D, length3D, 1e-4) << k.what;
        KyrMathPoint start, end;
        Ends(geometry, start, end);
        // Read after Relimit, so that its end points are those of the part kept. The assertion
        // comes first because the pointer is dereferenced just below.
        const KyrAnn2DElement* element = counterpart.GetElement();
        ASSERT_NE(nullptr, element) << k.what;
        ExpectPoint(flat(element->GetStartPoint()), start, 1e-6, k.what);
        ExpectPoint(flat(element->GetEndPoint()), end, 1e-6, k.what);
    }
}
}  // namespace
