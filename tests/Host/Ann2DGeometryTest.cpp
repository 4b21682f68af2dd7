// The 2D annotation geometry of the stand-in: kinds and their parameters by arc length, inclusion and
// relimitation, point codes of records, normals, characteristic and anchor points, positioning round trips,
// orientation and tolerances.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrAnnMathToolbox.h"
#include "KyrAnnParent.h"
#include "KyrMathAxis.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDibTolerances.h"
#include "VelmoraTest.h"

namespace {
// Angles and arc lengths below are written as multiples of this value, so an expected length on a
// circle is the radius times the angle.
constexpr double Pi = 3.14159265358979323846;
// Default comparison tolerance, for results that need only a few floating point operations. Values
// as large as t0 and ellipse arc lengths are compared with 1.0e-6 instead.
constexpr double Eps = 1.0e-9;

// Kind 2 takes the start first and the end second. The order matters, because parameters grow from
// the first point and the direction follows from it.
KyrAnn2DGeometry Segment(double x1, double y1, double x2, double y2) {
    return KyrAnn2DGeometry(2, {KyrMathPoint2D(x1, y1), KyrMathPoint2D(x2, y2)});
}
// A full circle whose parameter 0 lies at angle 0, at (cx + r, cy), and which runs
// counterclockwise from there.
KyrAnn2DGeometry Circle(double cx, double cy, double r) {
    return KyrAnn2DGeometry(KyrAnnCircle2D(KyrMathPoint2D(cx, cy), r));
}
// Integer slot 2 holds the code of the chosen point and real slot 3 its parameter, which matters
// for code 10. Slot 5, the side, keeps the value of a new record.
KyrAnnAssociativity Coded(int code, double param = 0.0) {
    KyrAnnAssociativity record;
    record.SetInt(2, code);
    record.SetReal(3, param);
    return record;
}
// Compares the coordinates one by one, so the distance between the points may slightly exceed eps.
// A NaN coordinate fails too, since EXPECT_NEAR needs a difference that compares as small enough.
void ExpectPoint(const KyrMathPoint2D& expected, const KyrMathPoint2D& actual, double eps = Eps) {
    EXPECT_NEAR(expected.GetX(), actual.GetX(), eps);
    EXPECT_NEAR(expected.GetY(), actual.GetY(), eps);
}

TEST(Ann2DGeometry, KindsComeFromTheirDefiningPoints) {
    EXPECT_NE(nullptr, KyrAnn2DGeometry(1, {{1.0, 2.0}}).AsAnnPoint());
    const KyrAnn2DGeometry line = Segment(0, 0, 3, 4);
    ASSERT_NE(nullptr, line.AsLine());
    EXPECT_EQ(0, line.AsLine()->GetCharacteristics());
    // The direction is a unit vector: (3, 4) has length 5, which gives (0.6, 0.8).
    EXPECT_NEAR(0.6, line.AsLine()->GetDirection().GetX(), Eps);
    EXPECT_NEAR(5.0, line.AsLine()->GetLength(), Eps);

    // Two points make a full circle from its centre and a point on it. The radius is their
    // distance, 2, so the length is 2 * Pi * 2.
    const KyrAnn2DGeometry circle(3, {{1.0, 1.0}, {3.0, 1.0}});
    ASSERT_NE(nullptr, circle.AsCircle());
    EXPECT_NEAR(2.0, circle.AsCircle()->GetRadius(), Eps);
    EXPECT_NEAR(4.0 * Pi, circle.AsCircle()->GetLength(), Eps);
    EXPECT_EQ(1, circle.IsClosed());
    EXPECT_EQ(1, circle.AsCircle()->IsClosed());
    // A third point turns the circle into an arc that runs counterclockwise from the second point
    // to the third, here from 0 to 90 degrees. It is then no longer closed.
    const KyrAnn2DGeometry arc(3, {{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}});
    ASSERT_NE(nullptr, arc.AsCircle());
    EXPECT_NEAR(Pi / 2.0, arc.AsCircle()->GetAngle(), Eps);
    ExpectPoint({0.0, 1.0}, arc.AsCircle()->GetEndPoint());
    EXPECT_EQ(0, arc.IsClosed());

    // Kind 4 takes the centre, the end of the major semi-axis and the end of the minor one. The
    // major axis may point anywhere, here along y.
    const KyrAnn2DGeometry ellipse(4, {{0.0, 0.0}, {0.0, 3.0}, {2.0, 0.0}});
    ASSERT_NE(nullptr, ellipse.AsEllipse());
    EXPECT_NEAR(3.0, ellipse.AsEllipse()->GetMajorRadius(), Eps);
    EXPECT_NEAR(2.0, ellipse.AsEllipse()->GetMinorRadius(), Eps);
    // A curve is measured along the polyline through its points: 1 + 1 = 2, not the straight
    // distance between its ends.
    const KyrAnn2DGeometry curve(5, {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}});
    ASSERT_NE(nullptr, curve.AsCurve());
    EXPECT_NEAR(2.0, curve.AsCurve()->GetLength(), Eps);

    EXPECT_EQ(nullptr, KyrAnn2DGeometry(4, {{0.0, 0.0}, {0.0, 3.0}}).AsEllipse()) << "without its minor semi-axis";
    EXPECT_EQ(nullptr, line.AsCircle());
    EXPECT_EQ(nullptr, KyrAnn2DGeometry().GetElement());
}

TEST(Ann2DGeometry, LineCharacteristicsAndInfiniteEnds) {
    const double t0 = KyrDibTolerances::GetTolerance(0);
    // The first point is the finite end and the second only gives the direction. The flag tells
    // whether the line runs on past its end (true) or before its start (false).
    const KyrAnnLine2D half = KyrAnnLine2D::HalfLine({1.0, 0.0}, {2.0, 0.0}, true);
    // The line's characteristic counts its infinite ends: 0 for a segment, 1 for a half-line and 2
    // for an infinite line. The point characteristic tells which end is infinite, with index 0 for
    // the start.
    EXPECT_EQ(1, half.GetCharacteristics());
    EXPECT_EQ(0, half.GetPointCharacteristics(0));
    EXPECT_EQ(1, half.GetPointCharacteristics(1));
    // An infinite end still has coordinates: it is placed t0 away from the given point. The
    // comparison is looser because the coordinate is as large as t0.
    ExpectPoint({1.0 + t0, 0.0}, half.GetEnd(), 1.0e-6);
    const KyrAnnLine2D back = KyrAnnLine2D::HalfLine({1.0, 0.0}, {2.0, 0.0}, false);
    EXPECT_EQ(1, back.GetPointCharacteristics(0));
    EXPECT_EQ(0, back.GetPointCharacteristics(1));
    ExpectPoint({1.0, 0.0}, back.GetEnd());

    // The direction may have any non-zero length, as it is reduced to (0, -1). The start lies t0
    // against it, hence at y = 3 + t0, while the origin point stays the one given.
    const KyrAnnLine2D infinite = KyrAnnLine2D::Infinite({2.0, 3.0}, {0.0, -5.0});
    EXPECT_EQ(2, infinite.GetCharacteristics());
    ExpectPoint({2.0, 3.0}, infinite.GetOriginPoint());
    ExpectPoint({2.0, 3.0 + t0}, infinite.GetStart(), 1.0e-6);
    EXPECT_NEAR(-1.0, infinite.GetDirection().GetY(), Eps);
    // The point is 100003 away from the origin point and still counts as inside the element, not
    // merely on its support.
    EXPECT_EQ(1, infinite.IsIncluded({2.0, -1.0e5}, 1));

    // An axis stays one in a geometry and through a relimitation.
    KyrAnnLine2D axis = KyrAnnLine2D::Segment({0.0, 0.0}, {0.0, 5.0});
    // The axis is a plain KyrAnnLine2D with a flag. The geometry must turn it into a KyrAnnAxis2D,
    // and the relimitation must build that type again, or the casts below give null.
    axis.SetAxis(true);
    KyrAnn2DGeometry geometry(axis);
    EXPECT_NE(nullptr, dynamic_cast<const KyrAnnAxis2D*>(geometry.AsLine()));
    ASSERT_EQ(S_OK, geometry.Relimit({0.0, 1.0}, {0.0, 2.0}, 1));
    EXPECT_NE(nullptr, dynamic_cast<const KyrAnnAxis2D*>(geometry.AsLine()));
    EXPECT_EQ(nullptr, dynamic_cast<const KyrAnnAxis2D*>(Segment(0, 0, 1, 0).AsLine()));
}

TEST(Ann2DGeometry, ParametersAreArcLengthsFromTheStart) {
    // Each case is checked in both directions: the parameter must give the point, and the point
    // must give the parameter back.
    struct Case {
        const char* what;
        KyrAnn2DGeometry geometry;
        double param;
        KyrMathPoint2D point;
        double eps;
    };
    // On the segment of length 5 the direction is (0.6, 0.8), so 2.5 leads to (1 + 1.5, 1 + 2). On
    // the circle of radius 2 a length of Pi is an angle of Pi / 2. The arc counts from its own
    // start at 90 degrees, not from angle 0. The polyline spends 2 on its first piece and 1 on the
    // second. The ellipse has equal semi-axes, so its quarter has the known length Pi.
    const Case cases[] = {
        {"segment start", Segment(1, 1, 4, 5), 0.0, {1.0, 1.0}, Eps},
        {"segment inside", Segment(1, 1, 4, 5), 2.5, {2.5, 3.0}, Eps},
        {"segment end", Segment(1, 1, 4, 5), 5.0, {4.0, 5.0}, Eps},
        {"quarter circle", Circle(0, 0, 2), Pi, {0.0, 2.0}, Eps},
        {"half circle", Circle(0, 0, 2), 2.0 * Pi, {-2.0, 0.0}, Eps},
        {"arc from 90 degrees", KyrAnn2DGeometry(KyrAnnCircle2D({0.0, 0.0}, 1.0, Pi / 2.0, Pi)), Pi / 2.0,
         {-1.0, 0.0}, Eps},
        {"polyline second piece", KyrAnn2DGeometry(5, {{0.0, 0.0}, {2.0, 0.0}, {2.0, 3.0}}), 3.0, {2.0, 1.0}, Eps},
        {"ellipse quarter", KyrAnn2DGeometry(4, {{0.0, 0.0}, {2.0, 0.0}, {0.0, 2.0}}), Pi, {0.0, 2.0}, 1.0e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrMathPoint2D point;
        ASSERT_EQ(S_OK, c.geometry.GetPointAtParam(c.param, point));
        ExpectPoint(c.point, point, c.eps);
        // No case expects -1, so a call that reports success without writing the parameter is
        // noticed.
        double param = -1.0;
        ASSERT_EQ(S_OK, c.geometry.GetAnnParamAtPoint(point, param));
        EXPECT_NEAR(c.param, param, c.eps);
    }
    double untouched = 7.0;
    // An empty geometry has no parameter to give, and the caller's variable must keep its value.
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry().GetAnnParamAtPoint({0.0, 0.0}, untouched));
    EXPECT_EQ(7.0, untouched);
}

// The arc length of an ellipse has no elementary formula to compare with, so the parameter is sent
// to a point and back. The fractions reach all four quarters and stay away from 0 and 1, where
// start and end are the same point and the parameter would be ambiguous.
TEST(Ann2DGeometry, AnEllipseParameterRoundTripsAllRound) {
    // The second and third points are positions, not vectors: seen from the centre (1, -1) they
    // give semi-axes of 3 along x and 1 along y.
    const KyrAnn2DGeometry ellipse(4, {{1.0, -1.0}, {1.0 + 3.0, -1.0}, {1.0, 0.0}});
    const double length = ellipse.AsEllipse()->GetLength();
    for (double fraction : {0.05, 0.3, 0.55, 0.8, 0.95}) {
        SCOPED_TRACE(fraction);
        KyrMathPoint2D point;
        ASSERT_EQ(S_OK, ellipse.GetPointAtParam(fraction * length, point));
        // The computed point must also lie on the ellipse, otherwise two errors that cancel in the
        // round trip would go unnoticed.
        EXPECT_EQ(1, ellipse.IsIncluded(point, 1));
        double param = 0.0;
        ASSERT_EQ(S_OK, ellipse.GetAnnParamAtPoint(point, param));
        EXPECT_NEAR(fraction * length, param, 1.0e-6);
    }
}

TEST(Ann2DGeometry, InclusionInTheElementOrItsSupport) {
    // Both answers are expected for each point, since the second argument of IsIncluded selects
    // the question: 1 asks for the limited element, 0 for its unlimited support.
    struct Case {
        const char* what;
        KyrAnn2DGeometry geometry;
        KyrMathPoint2D point;
        int inElement, inSupport;
    };
    const KyrAnn2DGeometry arc(KyrAnnCircle2D({0.0, 0.0}, 10.0, 0.0, Pi / 2.0));
    // A segment's support is its whole line, an arc's is the full circle, and a point is its own.
    // A distance of 0.0005 is still on the element while 0.01 is off it, so the default tolerance
    // lies between the two.
    const Case cases[] = {
        {"on the segment", Segment(0, 0, 10, 0), {5.0, 0.0005}, 1, 1},
        {"beyond its end", Segment(0, 0, 10, 0), {12.0, 0.0}, 0, 1},
        {"off its line", Segment(0, 0, 10, 0), {5.0, 0.01}, 0, 0},
        {"on the arc", arc, {0.0, 10.0}, 1, 1},
        {"on the circle, off the arc", arc, {-10.0, 0.0}, 0, 1},
        {"inside the circle", arc, {1.0, 1.0}, 0, 0},
        {"the point itself", KyrAnn2DGeometry(1, {{2.0, 2.0}}), {2.0, 2.0}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.inElement, c.geometry.IsIncluded(c.point, 1));
        EXPECT_EQ(c.inSupport, c.geometry.IsIncluded(c.point, 0));
    }
}

TEST(Ann2DGeometry, RelimitingKeepsThePartBetweenTheFeet) {
    KyrAnn2DGeometry line = Segment(0, 0, 10, 0);
    // The points need not lie on the line: they are projected to the feet (8, 0) and (2, 0). With
    // 1 as the last argument the line keeps its direction, so the foot given second becomes the
    // start.
    ASSERT_EQ(S_OK, line.Relimit({8.0, 1.0}, {2.0, -1.0}, 1));
    ExpectPoint({2.0, 0.0}, line.AsLine()->GetStart());
    ExpectPoint({8.0, 0.0}, line.AsLine()->GetEnd());

    KyrAnn2DGeometry reversed = Segment(0, 0, 10, 0);
    // The copy is made before the relimitation, so it shows whether the two geometries share one
    // element.
    const KyrAnn2DGeometry copy = reversed;
    // With 0 the points are taken in the order given. The result starts at (8, 0) and runs towards
    // (2, 0), against the former direction.
    ASSERT_EQ(S_OK, reversed.Relimit({8.0, 0.0}, {2.0, 0.0}, 0));
    ExpectPoint({8.0, 0.0}, reversed.AsLine()->GetStart());
    EXPECT_NEAR(-1.0, reversed.AsLine()->GetDirection().GetX(), Eps);
    // A copy keeps its own element.
    ExpectPoint({10.0, 0.0}, copy.AsLine()->GetEnd());

    KyrAnn2DGeometry infinite{KyrAnnLine2D::Infinite({0.0, 0.0}, {1.0, 0.0})};
    // Relimiting makes both infinite ends finite, so the characteristic falls from 2 to 0 and the
    // length is 4 - (-3) = 7.
    ASSERT_EQ(S_OK, infinite.Relimit({-3.0, 0.0}, {4.0, 0.0}, 1));
    EXPECT_EQ(0, infinite.AsLine()->GetCharacteristics());
    EXPECT_NEAR(7.0, infinite.AsLine()->GetLength(), 1.0e-6);

    KyrAnn2DGeometry circle = Circle(0, 0, 1);
    // The kept part runs counterclockwise from 90 to 180 degrees, a quarter of the circle, and
    // starts at the first point. Taking the other part would give an angle of 3 * Pi / 2.
    ASSERT_EQ(S_OK, circle.Relimit({0.0, 1.0}, {-1.0, 0.0}, 1));
    EXPECT_NEAR(Pi / 2.0, circle.AsCircle()->GetAngle(), 1.0e-9);
    EXPECT_EQ(0, circle.AsCircle()->IsClosed());
    ExpectPoint({0.0, 1.0}, circle.AsCircle()->GetStartPoint());

    // One line serves both refusals, so the check of its end afterwards proves that neither
    // changed it. The first pair has feet only 0.0005 apart, which would leave practically no
    // line.
    KyrAnn2DGeometry refused = Segment(0, 0, 10, 0);
    EXPECT_EQ(E_FAIL, refused.Relimit({5.0, 0.0}, {5.0005, 0.0}, 1)) << "feet within t1";
    EXPECT_EQ(E_FAIL, refused.Relimit({5.0, 2.0e6}, {1.0, 0.0}, 1)) << "a point beyond t0";
    ExpectPoint({10.0, 0.0}, refused.AsLine()->GetEnd());
    // A point has no extent to cut, so it refuses even points that are well apart.
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry(1, {{0.0, 0.0}}).Relimit({0.0, 0.0}, {1.0, 0.0}, 1));
}

TEST(Ann2DGeometry, PointsAndParametersThatAreNotNumbersAreRefused) {
    // Every ordered comparison with NaN is false, so a test such as "distance > t0" does not stop
    // it. Both relimitation modes are tried, one with NaN and one with infinity.
    const double nan = std::nan("");
    KyrAnn2DGeometry line = Segment(0, 0, 10, 0);
    EXPECT_EQ(E_FAIL, line.Relimit({nan, 0.0}, {2.0, 0.0}, 1));
    EXPECT_EQ(E_FAIL, line.Relimit({1.0, 0.0}, {2.0, INFINITY}, 0));
    ExpectPoint({10.0, 0.0}, line.AsLine()->GetEnd());
    KyrMathPoint2D point(9.0, 9.0);
    // The three calls refuse with different codes. S_FALSE counts as success for the SUCCEEDED
    // macro, so a caller of GetCarPoint has to compare with S_OK before using the point.
    EXPECT_EQ(E_INVALIDARG, line.GetPointAtParam(nan, point));
    EXPECT_EQ(S_FALSE, line.GetCarPoint(Coded(10, nan), point));
    EXPECT_EQ(E_FAIL, line.GetAnchorPoint(0, Coded(10, -INFINITY), nullptr, point));
    // The same variable went through all three calls, so one check shows that none of them wrote
    // to it.
    ExpectPoint({9.0, 9.0}, point);
}

TEST(Ann2DGeometry, RecordsCodeTheirPoints) {
    const KyrAnn2DGeometry circle = Circle(1, 1, 2);
    const KyrAnn2DGeometry line = Segment(0, 0, 4, 0);
    // The geometry is held by reference, so the circle and the line above have to outlive the
    // table.
    struct Case {
        const char* what;
        const KyrAnn2DGeometry& geometry;
        KyrAnnAssociativity record;
        HRESULT hr;
        KyrMathPoint2D point;
    };
    // Codes 8 and 9 lie one radius before and after the centre along x when no direction is given:
    // 1 - 2 = -1 and 1 + 2 = 3, both at y = 1. Code 10 reads the parameter of the record. A code
    // that does not suit the element gives S_FALSE, not an error.
    const Case cases[] = {
        {"start", line, Coded(0), S_OK, {0.0, 0.0}},
        {"end", line, Coded(1), S_OK, {4.0, 0.0}},
        {"parameter", line, Coded(10, 1.5), S_OK, {1.5, 0.0}},
        {"centre", circle, Coded(7), S_OK, {1.0, 1.0}},
        {"far side", circle, Coded(8), S_OK, {-1.0, 1.0}},
        {"near side", circle, Coded(9), S_OK, {3.0, 1.0}},
        {"a line has no centre", line, Coded(7), S_FALSE, {9.0, 9.0}},
        {"nothing chosen", line, KyrAnnAssociativity(), S_FALSE, {9.0, 9.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The point starts at (9, 9), which is also what the S_FALSE cases expect, so one
        // comparison covers both the results and the untouched output.
        KyrMathPoint2D point(9.0, 9.0);
        EXPECT_EQ(c.hr, c.geometry.GetCarPoint(c.record, point));
        ExpectPoint(c.point, point);
    }
    // Code 4 marks a record without a chosen point and is therefore different from 0, which
    // already means the start. The side begins at 3, outside the values 0, 1 and 2 that an anchor
    // search writes in these tests.
    const KyrAnnAssociativity fresh;
    EXPECT_EQ(4, fresh.GetInt(2)) << "a new record has chosen nothing";
    EXPECT_EQ(3, fresh.GetInt(5));
}

TEST(Ann2DGeometry, NormalsByDimensionType) {
    // The line points along y, which makes its direction (0, 1) easy to tell from its
    // perpendicular (-1, 0).
    const KyrAnn2DGeometry line = Segment(0, 0, 0, 2);
    struct Case {
        int type;
        KyrMathVector2D normal;
    };
    // Types 2 and 5 take the line's direction turned 90 degrees counterclockwise. The other types
    // listed take the direction itself.
    for (const Case& c : {Case{0, {0.0, 1.0}}, Case{1, {0.0, 1.0}}, Case{6, {0.0, 1.0}}, Case{7, {0.0, 1.0}},
                          Case{10, {0.0, 1.0}}, Case{11, {0.0, 1.0}}, Case{26, {0.0, 1.0}}, Case{2, {-1.0, 0.0}},
                          Case{5, {-1.0, 0.0}}}) {
        SCOPED_TRACE(c.type);
        KyrMathVector2D normal;
        ASSERT_EQ(S_OK, line.GetNormal(c.type, normal));
        EXPECT_NEAR(c.normal.GetX(), normal.GetX(), Eps);
        EXPECT_NEAR(c.normal.GetY(), normal.GetY(), Eps);
    }
    // For an open curve the normal is perpendicular to the chord between its ends, here (2, 0),
    // which gives (0, 1). The middle point at height 5 has no influence.
    const KyrAnn2DGeometry open(5, {{0.0, 0.0}, {1.0, 5.0}, {2.0, 0.0}});
    KyrMathVector2D normal(7.0, 7.0);
    ASSERT_EQ(S_OK, open.GetNormal(2, normal));
    EXPECT_NEAR(0.0, normal.GetX(), Eps);
    EXPECT_NEAR(1.0, normal.GetY(), Eps);
    // The successful call has overwritten the vector, so it is set again. The check at the end of
    // the test then covers all the refusals that follow.
    normal = KyrMathVector2D(7.0, 7.0);
    EXPECT_EQ(E_FAIL, open.GetNormal(0, normal)) << "a curve gives a normal for a length only";
    // The same three points, once marked as closed, have no chord to be perpendicular to, so even
    // type 2 is refused.
    KyrAnn2DGeometry closed(5, {{0.0, 0.0}, {1.0, 5.0}, {2.0, 0.0}});
    closed.SetClosed(true);
    EXPECT_EQ(E_FAIL, closed.GetNormal(2, normal));
    EXPECT_EQ(E_FAIL, Circle(0, 0, 1).GetNormal(2, normal));
    EXPECT_EQ(E_FAIL, Segment(1, 1, 1, 1).GetNormal(0, normal)) << "a line without direction";
    EXPECT_EQ(7.0, normal.GetX());
}

TEST(Ann2DGeometry, CharacteristicPointsFromAPick) {
    const KyrMathPoint2D pick(3.0, 1.0);
    // The pick is a pointer because null has a meaning of its own: nothing was picked.
    struct Case {
        const char* what;
        KyrAnn2DGeometry geometry;
        const KyrMathPoint2D* pick;
        HRESULT hr;
        KyrMathPoint2D point;
    };
    // The pick (3, 1) is sqrt(2) from (4, 0) and sqrt(10) from (0, 0), so the line gives its end.
    // The circle gives the unit vector towards the pick. Without a pick the circle still has its
    // centre to offer, while a line has no preferred end and answers S_FALSE. The curve chooses
    // between its two ends only.
    const Case cases[] = {
        {"a point", KyrAnn2DGeometry(1, {{5.0, 5.0}}), nullptr, S_OK, {5.0, 5.0}},
        {"the line's nearer end", Segment(0, 0, 4, 0), &pick, S_OK, {4.0, 0.0}},
        {"a line without pick", Segment(0, 0, 4, 0), nullptr, S_FALSE, {9.0, 9.0}},
        {"the circle's point nearest", Circle(0, 0, 1), &pick, S_OK, {3.0 / std::sqrt(10.0), 1.0 / std::sqrt(10.0)}},
        {"the circle's centre without pick", Circle(0, 0, 1), nullptr, S_OK, {0.0, 0.0}},
        {"the curve's nearer end", KyrAnn2DGeometry(5, {{0.0, 0.0}, {1.0, 3.0}, {2.0, 0.0}}), &pick, S_OK,
         {2.0, 0.0}},
        {"nothing", KyrAnn2DGeometry(), &pick, S_FALSE, {9.0, 9.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrMathPoint2D point(9.0, 9.0);
        EXPECT_EQ(c.hr, c.geometry.GetCarPoint(c.pick, point));
        ExpectPoint(c.point, point);
    }
}

TEST(Ann2DGeometry, OneAnchorFromAPick) {
    const KyrMathVector2D up(0.0, 1.0);
    // The direction E is also a pointer, since a missing direction is a valid input. The code and
    // the side are what the search must write into the record.
    struct Case {
        const char* what;
        KyrAnn2DGeometry geometry;
        KyrMathPoint2D pick;
        const KyrMathVector2D* direction;
        KyrMathPoint2D anchor;
        int code, side;
    };
    // With E = (0, 1) the perpendicular u is (1, 0). A line across E gives its nearer end, and a
    // tie goes to the start. A line along E gives the foot of the pick as code 10 with its
    // parameter, 3 here. A circle gives C - r u as code 8 with side 2, or C + r u as code 9 with
    // side 1. The curve's extremes along u are (-1, 1) and (3, 2), and the first is nearer to (0,
    // 0).
    const Case cases[] = {
        {"a point", KyrAnn2DGeometry(1, {{2.0, 2.0}}), {0.0, 0.0}, &up, {2.0, 2.0}, 0, 0},
        {"a line across E, nearer its end", Segment(0, 0, 4, 0), {3.0, 1.0}, &up, {4.0, 0.0}, 1, 0},
        {"a line across E, a tie", Segment(0, 0, 4, 0), {2.0, 1.0}, &up, {0.0, 0.0}, 0, 0},
        {"a line along E", Segment(0, 0, 0, 4), {1.0, 3.0}, &up, {0.0, 3.0}, 10, 0},
        {"a circle, nearer C - r u", Circle(0, 0, 2), {-1.0, 0.5}, &up, {-2.0, 0.0}, 8, 2},
        {"a circle, nearer C + r u", Circle(0, 0, 2), {1.0, 0.5}, &up, {2.0, 0.0}, 9, 1},
        {"a curve's nearer extreme", KyrAnn2DGeometry(5, {{0.0, 0.0}, {-1.0, 1.0}, {3.0, 2.0}}), {0.0, 0.0}, &up,
         {-1.0, 1.0}, 10, 0},
        {"a line without E", Segment(0, 0, 4, 0), {3.0, 1.0}, nullptr, {4.0, 0.0}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrAnnAssociativity record;
        KyrMathPoint2D anchor, second(9.0, 9.0);
        // Type 5 needs one anchor only, so the second point must stay as it was although a place
        // for it is passed.
        ASSERT_EQ(S_OK, c.geometry.GetAnchorPoint(5, c.pick, c.direction, anchor, record, nullptr, &second));
        ExpectPoint(c.anchor, anchor);
        EXPECT_EQ(c.code, record.GetInt(2));
        EXPECT_EQ(c.side, record.GetInt(5));
        ExpectPoint({9.0, 9.0}, second);
        // The record gives the same anchor back.
        KyrMathPoint2D again;
        // This overload has no pick: it rebuilds the anchor from the code and, for code 10, the
        // parameter. A wrong parameter written by the search therefore shows up here, even though
        // it is not compared directly.
        ASSERT_EQ(S_OK, c.geometry.GetAnchorPoint(5, record, c.direction, again));
        ExpectPoint(c.anchor, again);
    }
    KyrAnnAssociativity record;
    KyrMathPoint2D anchor(9.0, 9.0);
    // An empty geometry offers no anchor to a pick, and a record that has chosen nothing offers
    // none either. Both refusals leave the anchor alone.
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry().GetAnchorPoint(0, {0.0, 0.0}, &up, anchor, record));
    EXPECT_EQ(E_FAIL, Segment(0, 0, 1, 0).GetAnchorPoint(0, KyrAnnAssociativity(), &up, anchor));
    ExpectPoint({9.0, 9.0}, anchor);
}

TEST(Ann2DGeometry, BothAnchorsFromOneElement) {
    const KyrMathVector2D up(0.0, 1.0);
    struct Case {
        const char* what;
        int type;
        KyrAnn2DGeometry geometry;
        KyrMathPoint2D pick, first, second;
    };
    // A line gives its ends in its own order, so the segment drawn from (4, 0) comes first with
    // (4, 0). Circles, curves and ellipses go from the lowest to the highest extreme along u. For
    // type 24 the first anchor is the middle and the second the extreme nearer to the pick. The
    // slanted ellipse reaches sqrt(4 * 0.5 + 1 * 0.5) = sqrt(2.5) along x, and the y of that point
    // is (4 - 1) / 2 / sqrt(2.5).
    const Case cases[] = {
        {"a length's line ends", 2, Segment(4, 0, 0, 0), {0.0, 0.0}, {4.0, 0.0}, {0.0, 0.0}},
        {"a diameter's sides", 8, Circle(1, 1, 2), {0.0, 0.0}, {-1.0, 1.0}, {3.0, 1.0}},
        {"a curve's extremes", 2, KyrAnn2DGeometry(5, {{0.0, 0.0}, {-1.0, 1.0}, {3.0, 2.0}}), {0.0, 0.0},
         {-1.0, 1.0}, {3.0, 2.0}},
        {"type 24: the middle and the extreme nearer", 24, Segment(0, 0, 4, 0), {3.5, 0.0}, {2.0, 0.0}, {4.0, 0.0}},
        {"a slanted ellipse's extremes along u", 8,
         KyrAnn2DGeometry(KyrAnnEllipse2D({0.0, 0.0}, {1.0, 1.0}, 2.0, 1.0, 0.0, 2.0 * Pi)), {0.0, 0.0},
         {-2.5 / std::sqrt(2.5), -1.5 / std::sqrt(2.5)}, {2.5 / std::sqrt(2.5), 1.5 / std::sqrt(2.5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrAnnAssociativity record;
        KyrMathPoint2D first, second;
        ASSERT_EQ(S_OK, c.geometry.GetAnchorPoint(c.type, c.pick, &up, first, record, nullptr, &second));
        ExpectPoint(c.first, first);
        ExpectPoint(c.second, second);
    }
}

TEST(Ann2DGeometry, PositioningRoundTrips) {
    // A unit vector that is not parallel to an axis, so that both coordinates take part in the
    // round trip.
    const KyrMathVector2D e(0.6, 0.8);
    struct Case {
        const char* what;
        KyrAnn2DGeometry geometry;
        KyrAnnAssociativity record;
        KyrMathPoint2D anchor;
        double offset;
        int domain;
    };
    // The domain follows the sign of the offset: 1 for zero or more, 2 below zero. In the first
    // case the point is (4, 0) + 12.5 * (0.6, 0.8) = (11.5, 10).
    const Case cases[] = {
        {"from a line's end", Segment(0, 0, 4, 0), Coded(1), {4.0, 0.0}, 12.5, 1},
        {"below a line's start", Segment(0, 0, 4, 0), Coded(0), {0.0, 0.0}, -3.0, 2},
        {"at the anchor", Segment(0, 0, 4, 0), Coded(0), {0.0, 0.0}, 0.0, 1},
        {"from a circle's centre", Circle(2, 2, 1), Coded(7), {2.0, 2.0}, 5.0, 1},
        {"from a point", KyrAnn2DGeometry(1, {{-1.0, 1.0}}), Coded(0), {-1.0, 1.0}, -0.25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrMathPoint2D p;
        ASSERT_EQ(S_OK, c.geometry.GetRefPoint(0, c.anchor, e, c.offset, c.domain, c.record, p));
        ExpectPoint(c.anchor + e * c.offset, p);
        // Neither starting value is expected in a case, so an output left unwritten fails the
        // comparison.
        double offset = 99.0;
        int domain = 0;
        ASSERT_EQ(S_OK, c.geometry.GetPositioningData(0, p, e, c.record, offset, domain));
        EXPECT_NEAR(c.offset, offset, Eps);
        EXPECT_EQ(c.domain, domain);
    }
    // A record coding nothing measures from the element's point nearest the positioning point.
    double offset = 0.0;
    int domain = 0;
    // The point of the segment nearest to (1, 3) is (1, 0), which lies 3 away along (0, 1).
    // Measuring needs no chosen point, whereas finding an anchor from such a record is refused.
    ASSERT_EQ(S_OK, Segment(0, 0, 4, 0).GetPositioningData(0, {1.0, 3.0}, {0.0, 1.0}, KyrAnnAssociativity(), offset,
                                                             domain));
    EXPECT_NEAR(3.0, offset, Eps);
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry().GetPositioningData(0, {1.0, 3.0}, {0.0, 1.0}, Coded(0), offset, domain));
    // A point element answers for itself.
    KyrMathPoint2D p;
    const KyrAnnPoint2D point({1.0, 1.0});
    // The element is called without a geometry around it and with another type, 20. The placed
    // point is (1, 1) + 5 * (0.6, 0.8) = (4, 5), and measuring it must give 5 again.
    ASSERT_EQ(S_OK, point.GetRefPoint(20, {1.0, 1.0}, e, 5.0, 1, Coded(0), p));
    ASSERT_EQ(S_OK, point.GetPositioningData(20, p, e, Coded(0), offset, domain));
    EXPECT_NEAR(5.0, offset, Eps);
}

// The offset is a length: a direction of any length places the point that far along it, and measures it back;
// a null direction leaves the point on its anchor.
TEST(Ann2DGeometry, TheOffsetIsMeasuredAlongTheUnitDirection) {
    const KyrAnn2DGeometry point(1, {{0.0, 0.0}});
    struct Case {
        KyrMathVector2D direction;
        KyrMathPoint2D placed;
    };
    // (0, 50) and (-3, 4) are first reduced to unit length, so an offset of 5 gives (0, 5) and
    // (-3, 4). Without that the first would land at (0, 250). The null direction cannot be reduced
    // and moves nothing, yet the call still succeeds.
    for (const Case& c : {Case{{0.0, 50.0}, {0.0, 5.0}}, Case{{-3.0, 4.0}, {-3.0, 4.0}}, Case{{0.0, 0.0}, {0.0, 0.0}}}) {
        SCOPED_TRACE(::testing::Message() << c.direction.GetX() << " " << c.direction.GetY());
        KyrMathPoint2D p;
        ASSERT_EQ(S_OK, point.GetRefPoint(0, {0.0, 0.0}, c.direction, 5.0, 1, Coded(0), p));
        ExpectPoint(c.placed, p);
    }
    double offset = 0.0;
    int domain = 0;
    // Measuring has to reduce the direction in the same way: the result is 5, not the 250 of a
    // plain scalar product with (0, 50).
    ASSERT_EQ(S_OK, point.GetPositioningData(0, {0.0, 5.0}, {0.0, 50.0}, Coded(0), offset, domain));
    EXPECT_NEAR(5.0, offset, Eps);
    EXPECT_EQ(1, domain);
}

TEST(Ann2DGeometry, OrientationIsCanonical) {
    // The limit cases are built from the actual t1, so they stay on the limit if the default
    // tolerance changes.
    const double t1 = KyrDibTolerances::GetTolerance(1);
    struct Case {
        KyrMathVector2D in, out;
    };
    // When x is more than t1 away from zero, the vector is turned so that x is positive. Otherwise
    // y decides and is made positive. The limit itself belongs to the second rule: (t1, -1)
    // becomes (-t1, 1), while (2 * t1, -1) stays as it is.
    const Case cases[] = {
        {{1.0, -5.0}, {1.0, -5.0}},          {{-1.0, 5.0}, {1.0, -5.0}},   {{0.0, 1.0}, {0.0, 1.0}},
        {{0.0, -1.0}, {0.0, 1.0}},           {{t1, -1.0}, {-t1, 1.0}},     {{-t1, 1.0}, {-t1, 1.0}},
        {{2.0 * t1, -1.0}, {2.0 * t1, -1.0}}, {{-2.0 * t1, 1.0}, {2.0 * t1, -1.0}}, {{-1.0, 0.0}, {1.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.GetX() << ", " << c.in.GetY());
        const KyrMathVector2D out = KyrAnnMathServices::AnnOrientNormal(c.in, KyrAnnConfiguration::Default);
        // Exact comparison works because only the signs may change. The vector is not brought to
        // unit length, and a negated zero still equals zero.
        EXPECT_EQ(c.out.GetX(), out.GetX());
        EXPECT_EQ(c.out.GetY(), out.GetY());
    }
    KyrAnnConfiguration loose = KyrAnnConfiguration::Default;
    loose.SetTolerance(1, 0.5);
    EXPECT_EQ(1.0, KyrAnnMathServices::AnnOrientNormal({-0.25, -1.0}, loose).GetY()) << "within the set t1";
}

TEST(Ann2DGeometry, TwoDimensionalGeometriesLieInTheViewPlane) {
    // The in-plane axes are y and z, so the normal is their cross product (1, 0, 0). That differs
    // from the normal along z of a default plane, which lets the checks below tell a written plane
    // from an untouched one.
    const KyrMathPlane view(KyrMathPoint(0.0, 0.0, 5.0), KyrMathVector(0.0, 1.0, 0.0), KyrMathVector(0.0, 0.0, 1.0));
    KyrMathPlane plane;
    const KyrAnn2DGeometry line = Segment(0, 0, 1, 0), circle = Circle(0, 0, 1);
    // The result is a plain code with 0 for success, not an HRESULT. A null second geometry is
    // allowed and means there is only one.
    ASSERT_EQ(0, KyrAnnMathServices::GetRefPlane(view, line, nullptr, KyrAnnConfiguration::Default, plane));
    EXPECT_EQ(5.0, plane.GetOrigin().GetZ());
    EXPECT_NEAR(1.0, plane.GetNormal().GetX(), Eps);
    // The plane is reset so that the next check cannot pass on the result of the former call.
    plane = KyrMathPlane();
    ASSERT_EQ(0, KyrAnnMathServices::GetRefPlane(view, line, &circle, KyrAnnConfiguration::Default, plane));
    EXPECT_NEAR(1.0, plane.GetNormal().GetX(), Eps);
    plane = KyrMathPlane();
    const KyrAnn2DGeometry none;
    // A second geometry that is present but empty is refused, unlike a null one.
    EXPECT_EQ(1, KyrAnnMathServices::GetRefPlane(view, line, &none, KyrAnnConfiguration::Default, plane));
    EXPECT_NEAR(1.0, plane.GetNormal().GetZ(), Eps) << "untouched";
}

TEST(Ann2DGeometry, TolerancesMayBeSetPerConfiguration) {
    // Works on a copy of the shared Default, so that the values set here do not reach the other
    // tests.
    KyrAnnConfiguration configuration = KyrAnnConfiguration::Default;
    EXPECT_EQ(KyrDibTolerances::GetTolerance(3), configuration.GetTolerance(3));
    configuration.SetTolerance(3, 0.01);
    EXPECT_EQ(0.01, configuration.GetTolerance(3));
    // A set tolerance travels with a copy of the configuration, while Default and the global table
    // keep theirs.
    const KyrAnnConfiguration copy = configuration;
    EXPECT_EQ(0.01, copy.GetTolerance(3));
    EXPECT_EQ(KyrDibTolerances::GetTolerance(3), KyrAnnConfiguration::Default.GetTolerance(3));
    EXPECT_EQ(KyrDibTolerances::GetTolerance(1), GetAnnTolerance(1));
    // A kind that does not exist is ignored when set and reads as 0, without an error being
    // reported.
    configuration.SetTolerance(9, 1.0);
    EXPECT_EQ(0.0, configuration.GetTolerance(9)) << "no such kind";

    // The element measures with its configuration's tolerances.
    configuration.SetTolerance(1, 0.1);
    // The configuration is given when the circle is made. The point is 0.05 off the radius of 10,
    // inside the t1 of 0.1 set here but outside the default one, which the second circle uses.
    const KyrAnnCircle2D circle({0.0, 0.0}, 10.0, configuration);
    EXPECT_EQ(1, circle.IsIncluded({10.05, 0.0}, 1));
    EXPECT_EQ(0, KyrAnnCircle2D({0.0, 0.0}, 10.0).IsIncluded({10.05, 0.0}, 1));
}

TEST(Ann2DGeometry, ParallelVectorsByToleranceKind) {
    struct Case {
        KyrMathVector2D u, v;
        int kind, parallel;
    };
    // Opposite vectors count as parallel and the lengths do not matter. A slope of 5.0e-4 passes
    // with kind 1, while 5.0e-3 fails there and passes with the wider kind 4. A null vector is
    // parallel to nothing, however wide the tolerance.
    const Case cases[] = {
        {{1.0, 0.0}, {-3.0, 0.0}, 1, 1}, {{1.0, 0.0}, {1.0, 5.0e-4}, 1, 1}, {{1.0, 0.0}, {1.0, 5.0e-3}, 1, 0},
        {{1.0, 0.0}, {1.0, 5.0e-3}, 4, 1}, {{0.0, 0.0}, {1.0, 0.0}, 4, 0},  {{0.0, 2.0}, {0.0, -1.0}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.GetY() << " kind " << c.kind);
        EXPECT_EQ(c.parallel, KyrAnnMathToolbox::AreVectorsParallel(c.u, c.v, c.kind));
    }
}

TEST(AnnSelection, AViewAnElementAPickAndAnInfo) {
    const KyrMathPoint2D pick(1.0, 2.0);
    // The view and the element may be null: the pick and the info can be read back without them.
    // The last argument is the info.
    const KyrAnnSelection picked(nullptr, nullptr, &pick, 1);
    KyrMathPoint2D point;
    ASSERT_EQ(S_OK, picked.GetPoint(point));
    ExpectPoint(pick, point);
    KyrAnnInfo info{};
    ASSERT_EQ(S_OK, picked.GetInfo(info));
    EXPECT_EQ(1, info);
    // Without a pick there is no point to return, so the call fails and the variable keeps its
    // value.
    const KyrAnnSelection unpicked(nullptr, nullptr, nullptr, 2);
    point = KyrMathPoint2D(9.0, 9.0);
    EXPECT_EQ(E_FAIL, unpicked.GetPoint(point));
    ExpectPoint({9.0, 9.0}, point);
}

// Runs the tests below with the set-up and tear-down of VelmoraTest, under a suite name of their
// own. The tests above use TEST and do without them.
class Ann2DBuilders : public VelmoraTest {};

TEST_F(Ann2DBuilders, SketcherElementsGiveTheirKinds) {
    // The builder gets only the raw pointers, so these handles have to live until the last call.
    auto point = KyrAdopt(new KyrDMPoint2D({7.0, 8.0}));
    auto line = KyrAdopt(new KyrDMLine2D({1.0, 1.0}, {4.0, 5.0}));
    auto arc = KyrAdopt(new KyrDMCircle2D({1.0, 2.0}, 3.0, 0.0, Pi / 2.0));
    auto ellipse = KyrAdopt(new KyrDMEllipse2D({5.0, 6.0}, {0.0, 1.0}, 3.0, 1.0, 0.0, 2.0 * Pi));

    // The same geometry is filled again and again, so each build must also replace the kind left
    // by the one before.
    KyrAnn2DGeometry geometry;
    ASSERT_EQ(S_OK, KyrAnnGeomToolBox::Build2DGeometry(point.get(), KyrAnnConfiguration::Default, geometry));
    ASSERT_NE(nullptr, geometry.AsAnnPoint());
    ExpectPoint({7.0, 8.0}, geometry.AsAnnPoint()->GetPoint());

    ASSERT_EQ(S_OK, KyrAnnGeomToolBox::Build2DGeometry(line.get(), KyrAnnConfiguration::Default, geometry));
    ASSERT_NE(nullptr, geometry.AsLine());
    EXPECT_EQ(0, geometry.AsLine()->GetCharacteristics());
    ExpectPoint({4.0, 5.0}, geometry.AsLine()->GetEnd());

    ASSERT_EQ(S_OK, KyrAnnGeomToolBox::Build2DGeometry(arc.get(), KyrAnnConfiguration::Default, geometry));
    ASSERT_NE(nullptr, geometry.AsCircle());
    EXPECT_NEAR(3.0, geometry.AsCircle()->GetRadius(), Eps);
    EXPECT_NEAR(Pi / 2.0, geometry.AsCircle()->GetAngle(), Eps);
    EXPECT_EQ(0, geometry.IsClosed());
    // The arc ends at 90 degrees, one radius above its centre: (1, 2 + 3).
    ExpectPoint({1.0, 5.0}, geometry.AsCircle()->GetEndPoint());

    ASSERT_EQ(S_OK, KyrAnnGeomToolBox::Build2DGeometry(ellipse.get(), KyrAnnConfiguration::Default, geometry));
    ASSERT_NE(nullptr, geometry.AsEllipse());
    EXPECT_EQ(1, geometry.IsClosed());
    // The ellipse starts at the end of its major axis, which points along y: (5, 6 + 3).
    ExpectPoint({5.0, 9.0}, geometry.AsEllipse()->GetStartPoint());

    // A null element is refused before the output is touched, so the geometry still holds the
    // ellipse, kind 4.
    EXPECT_EQ(E_INVALIDARG, KyrAnnGeomToolBox::Build2DGeometry(nullptr, KyrAnnConfiguration::Default, geometry));
    EXPECT_EQ(4, geometry.GetGeometryType()) << "untouched";
}

TEST_F(Ann2DBuilders, AParentIsAViewAnElementAndARecord) {
    auto line = KyrAdopt(new KyrDMLine2D({0.0, 0.0}, {4.0, 0.0}));
    // The parent takes its element from a list, here with a single cell, and GetElement must
    // return that very object.
    KyrListValKyrBaseUnknown_var cells;
    cells.Append(KyrBaseUnknown_var(line.get()));
    const KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), cells, Coded(1), KyrAnnConfiguration::Default);
    EXPECT_EQ(line.get(), parent.GetElement());
    EXPECT_EQ(nullptr, parent.GetView());
    KyrAnnAssociativity record;
    ASSERT_EQ(S_OK, parent.GetAssociativity(record));
    EXPECT_EQ(1, record.GetInt(2));
    // The parent's record gives the anchor on its geometry.
    KyrAnn2DGeometry geometry;
    // The geometry comes from the element and the anchor from the record, so both are needed. Code
    // 1 then leads to the line's end.
    ASSERT_EQ(S_OK, parent.Get2DGeometry(geometry, 0));
    KyrMathPoint2D anchor;
    ASSERT_EQ(S_OK, geometry.GetAnchorPoint(0, record, nullptr, anchor));
    ExpectPoint({4.0, 0.0}, anchor);
    // A parent made without a record codes nothing.
    const KyrAnnParent plain(KyrIAnn2DPresentationContext_var(), line.get());
    // The record still holds code 1 from the first parent, so reading 4 proves that it was
    // overwritten.
    ASSERT_EQ(S_OK, plain.GetAssociativity(record));
    EXPECT_EQ(4, record.GetInt(2));
}

TEST_F(Ann2DBuilders, PlacementsAndProfilesAreThoseSet) {
    KyrAnnSelection selection;
    // Maps the standard axis system onto one with the same directions and its origin at (1, 2, 3),
    // which is a pure translation.
    const KyrMathTransformation moved(KyrMathOIJK, KyrMathAxis(KyrMathPoint(1.0, 2.0, 3.0), KyrMathDirection(1, 0, 0),
                                                               KyrMathDirection(0, 1, 0), KyrMathDirection(0, 0, 1)));
    KyrMathTransformation transformation;
    // A placement that was not set is reported as a failure, not as an identity transformation.
    EXPECT_EQ(E_FAIL, selection.GetAlignedTransfo(transformation));
    EXPECT_EQ(E_FAIL, selection.GetAssemblyTransfo(transformation));
    selection.SetAssemblyTransfo(moved);
    ASSERT_EQ(S_OK, selection.GetAssemblyTransfo(transformation));
    // The origin moves to (1, 2, 3), so its z shows that the returned transformation is the one
    // that was set.
    EXPECT_EQ(3.0, (transformation * KyrMathPoint()).GetZ());
    // The two placements are kept apart: setting the assembly one does not make the aligned one
    // available.
    EXPECT_EQ(E_FAIL, selection.GetAlignedTransfo(transformation));

    KyrISpecObject_var profile;
    EXPECT_EQ(E_FAIL, selection.GetCuttingProfile(profile, 0));
    EXPECT_FALSE(profile);
}

TEST_F(Ann2DBuilders, AnnotableTypesAreDerivedUnlessSet) {
    auto line = KyrAdopt(new KyrDMLine2D({0.0, 0.0}, {1.0, 0.0}));
    KyrAnnSelection selection(nullptr, line.get(), nullptr, 2);
    KyrAnnType type{};
    // Nothing has set a type, so it is derived from the element: a sketcher line has 2D geometry
    // and gives 0.
    ASSERT_EQ(S_OK, selection.GetType(type, 1));
    EXPECT_EQ(0, type);
    KyrAnn2DGeometry geometry;
    ASSERT_EQ(S_OK, selection.Get2DGeometry(geometry, 0));
    EXPECT_NE(nullptr, geometry.AsLine());

    auto edge = KyrAdopt(new KyrDMPoint2D({0.0, 0.0}));
    // The scripted geometry takes the place of the point's own: nothing in 2D and a point in 3D,
    // which makes the derived type 1. It has to be in place before the type is asked for.
    KyrAnnAnnotable::ScriptGeometry(edge.get(), KyrAnn2DGeometry(), KyrAnn3DGeometry(1, {KyrMathPoint()}));
    const KyrAnnSelection solid(nullptr, edge.get(), nullptr, 0);
    ASSERT_EQ(S_OK, solid.GetType(type, 1));
    EXPECT_EQ(1, type);

    // The set type wins over the derived one: the same line that gave 0 above now gives 1.
    selection.SetType(1);
    ASSERT_EQ(S_OK, selection.GetType(type, 1));
    EXPECT_EQ(1, type);
    // A selection without an element has nothing to derive a type from. The value 7 differs from
    // the types used above, so an overwritten output would be seen.
    type = KyrAnnType(7);
    EXPECT_EQ(E_FAIL, KyrAnnSelection().GetType(type, 1));
    EXPECT_EQ(7, type);
}
}  // namespace
