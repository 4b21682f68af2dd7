// Masks as 2D geometry: the boundary tolerance by version, scale and shortest edge or radius, the status of a
// point against a polygon or circle mask, and where a curve crosses or touches the boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Kyr2DRepGomette.h"
#include "Kyr2DRepInfoIntersect.h"
#include "KyrGeoFactory.h"
#include "KyrMathSetOfPointsND.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "KyrSysLog.h"
#include "SupportPlaneFixture.h"
#include "VelmoraTest.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

// One record a mask gives: its parameter on the curve and its status.
struct Record {
    double param;
    int status;
    // Parameters are compared within 1e-6, fine enough to tell 5.0 from 5.0005 in the tests below;
    // the status must match exactly.
    bool operator==(const Record& o) const { return std::fabs(param - o.param) < 1e-6 && status == o.status; }
};
// Lets the test framework print a record readably when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Record& r) {
    return out << "(" << r.param << ", " << r.status << ")";
}

// Builds masks straight from corners or curves, without a drawing, so that version, scale and size
// can be varied one at a time.
class MaskGeometryTest : public SupportPlaneTest {
protected:
    std::unique_ptr<Kyr2DRepGomette> Polygon(const std::vector<std::pair<double, double>>& corners, int version,
                                             double scale = 1.0) {
        return std::unique_ptr<Kyr2DRepGomette>(NewPolygonMask(corners, version, scale));
    }
    // The corners give the sides in the order bottom, right, top, left, which the order of the
    // expected records depends on.
    std::unique_ptr<Kyr2DRepGomette> Square(double side, int version, double scale = 1.0) {
        return Polygon({{0, 0}, {side, 0}, {side, side}, {0, side}}, version, scale);
    }
    // A null polygon and a single circle in the list make a circle mask; the scale is fixed at 1.
    std::unique_ptr<Kyr2DRepGomette> CircleMask(double r, int version, double start = 0.0, double end = 2.0 * Pi) {
        auto* list = new KyrRawCollPV;
        list->Append(Circle(0, 0, r, start, end));
        return std::make_unique<Kyr2DRepGomette>(nullptr, list, version, 1.0);
    }
    // Copies parameter and status out of each record before deleting it, and keeps the order in
    // which the mask gave them. The tests pass type 1 with a line and 2 with a circle.
    std::vector<Record> Intersects(const Kyr2DRepGomette& mask, KyrPCurve* curve, int type) {
        KyrRawCollPV records = mask.ComputeIntersects(curve, type, factory);
        std::vector<Record> out;
        for (void* item : records) {
            auto* record = static_cast<Kyr2DRepInfoIntersect*>(item);
            out.push_back({record->GetParam().GetParam(), record->GetStatus()});
            delete record;
        }
        return out;
    }
};

// Cases come in pairs around a version limit: 62139 gives 0.001 and 62140 gives 0.01 for the same
// square. Small sides reduce the value: at 52000 a side of 0.05 keeps 0.001, one of 0.005 gets
// 0.0001. Version 64240 stands apart, as scale 8 gives 0.016 there but 0.001 at 64241.
TEST_F(MaskGeometryTest, ThePolygonToleranceFollowsTheVersionAndTheScale) {
    struct Case {
        int version;
        double scale;
        double side;
        double tolerance;
    } cases[] = {
        {51000, 1.0, 10.0, 0.001},  {51999, 1.0, 0.05, 0.000001}, {51999, 1.0, 10.0, 0.001},
        {52000, 1.0, 0.05, 0.001},  {52000, 1.0, 0.005, 0.0001},  {62120, 1.0, 10.0, 0.001},
        {62139, 1.0, 10.0, 0.001},  {62140, 1.0, 10.0, 0.01},     {64190, 1.0, 10.0, 0.01},
        {64209, 1.0, 10.0, 0.01},   {64210, 1.0, 10.0, 0.001},    {64210, 2.0, 10.0, 0.01},
        {64229, 2.0, 10.0, 0.01},   {64229, 30.0, 10.0, 0.01},    {64230, 2.0, 10.0, 0.001},
        {64230, 25.0, 10.0, 0.025}, {64240, 1.0, 10.0, 0.001},    {64240, 2.0, 10.0, 0.01},
        {64240, 8.0, 10.0, 0.016},  {64240, 25.0, 10.0, 1.25},    {64241, 8.0, 10.0, 0.001},
        {62140, 1.0, 0.05, 0.001},
    };
    for (const Case& c : cases) {
        auto mask = Square(c.side, c.version, c.scale);
        // The allowed error is relative, because the expected values run from 0.000001 to 1.25 and
        // one absolute bound would not suit both ends.
        EXPECT_NEAR(c.tolerance, mask->GetTolerance(), c.tolerance * 1e-9)
            << "version " << c.version << " scale " << c.scale << " side " << c.side;
    }
}

TEST_F(MaskGeometryTest, AZeroLengthEdgeDrivesTheToleranceToZero) {
    auto* points = new KyrMathSetOfPointsND(2);
    const double a[2] = {0, 0}, b[2] = {10, 0};
    points->AddNewPoint(a, 0.0);
    points->AddNewPoint(b, 0.0);
    points->AddNewPoint(a, 0.0);
    points->AddNewPoint(a, -1.0);  // a negative tolerance appends even the same point: an edge of length 0
    // The list must not be null, so one line is enough: the tolerance follows the polygon's edges,
    // here 10, 10 and 0.
    auto* sides = new KyrRawCollPV;
    sides->Append(Line(0, 0, 10, 0));
    Kyr2DRepGomette degenerate(points, sides, 64240, 1.0);
    EXPECT_EQ(0.0, degenerate.GetTolerance());
}

TEST_F(MaskGeometryTest, AnInfiniteScaleLeavesAnInfiniteToleranceInsteadOfShrinkingForever) {
    // Infinity divided by any finite number is still infinity, so a loop reducing it until it fits
    // the edge would not end. A regression would show as a hang, not as a failed comparison.
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isinf(Square(10.0, 64240, infinity)->GetTolerance()));
    auto* list = new KyrRawCollPV;
    list->Append(Circle(0, 0, 5.0, 0.0, 2.0 * Pi));
    // Made by hand because CircleMask has no scale parameter.
    Kyr2DRepGomette circle(nullptr, list, 64240, infinity);
    EXPECT_TRUE(std::isinf(circle.GetTolerance()));
    EXPECT_EQ(2, circle.ComputePointStatus(1.0, 1.0));  // everything lies on an infinitely thick boundary
}

TEST_F(MaskGeometryTest, TheCircleToleranceFollowsTheRadius) {
    struct Case {
        int version;
        double radius;
        double tolerance;
    } cases[] = {
        {62000, 0.05, 0.000001}, {64189, 0.05, 0.000001}, {64190, 0.05, 0.00001},
        {64190, 5.0, 0.001},     {62000, 5.0, 0.001},     {64240, 5.0, 0.001},
    };
    // The small radius changes at 64190, from 0.000001 to 0.00001. A radius of 5 keeps 0.001
    // throughout, also at 64190 where a polygon of side 10 has 0.01.
    for (const Case& c : cases)
        EXPECT_NEAR(c.tolerance, CircleMask(c.radius, c.version)->GetTolerance(), c.tolerance * 1e-9)
            << c.version << " r " << c.radius;
}

TEST_F(MaskGeometryTest, ANullGeometryListIsFatal) {
    try {
        Kyr2DRepGomette mask(nullptr, nullptr, 64240, 1.0);
        FAIL() << "no fatal error";
    } catch (const KyrFatalErrorRaised& raised) {
        // The text of the failed condition is checked too, which EXPECT_THROW alone could not do;
        // rewording that condition breaks this test.
        EXPECT_EQ("iPGeoList", raised.expression);
    }
}

TEST_F(MaskGeometryTest, PointsAreInsideOutsideOrOnAPolygonMask) {
    auto mask = Square(10.0, 64240);
    EXPECT_EQ(0, mask->ComputePointStatus(5, 5));
    EXPECT_EQ(1, mask->ComputePointStatus(15, 5));
    EXPECT_EQ(1, mask->ComputePointStatus(-0.5, 12));
    EXPECT_EQ(2, mask->ComputePointStatus(10, 10));
    // 0.0005 beyond the corner is within the tolerance of 0.001, so it counts as on the boundary.
    EXPECT_EQ(2, mask->ComputePointStatus(10.0005, 10));
    // A concave mask: the notch is outside.
    auto notched = Polygon({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}}, 64240);
    // At y = 8 the notch is open from x = 2 to x = 8, so x = 5 is outside though it lies within
    // the mask's overall extent.
    EXPECT_EQ(1, notched->ComputePointStatus(5, 8));
    EXPECT_EQ(0, notched->ComputePointStatus(5, 2));
}

TEST_F(MaskGeometryTest, ACircleMaskCountsTheWholeCircle) {
    // The arc covers the first quarter only, yet (0, -4.9995), at its opposite side, is on the
    // boundary and (-1, -1) is inside.
    auto mask = CircleMask(5.0, 62000, 0.0, Pi / 2.0);
    EXPECT_EQ(2, mask->ComputePointStatus(5.0005, 0));
    EXPECT_EQ(2, mask->ComputePointStatus(0, -4.9995));
    EXPECT_EQ(1, mask->ComputePointStatus(6, 0));
    EXPECT_EQ(0, mask->ComputePointStatus(-1, -1));
    // Two curves without a polygon are neither kind of mask: even their common centre is answered
    // as outside.
    auto* two = new KyrRawCollPV;
    two->Append(Circle(0, 0, 5));
    two->Append(Circle(0, 0, 6));
    Kyr2DRepGomette unusable(nullptr, two, 62000, 1.0);
    EXPECT_EQ(1, unusable.ComputePointStatus(0, 0));
}

TEST_F(MaskGeometryTest, ALineCrossingTwoSidesGetsACrossingFromEach) {
    auto mask = Square(10.0, 64240);
    // Parameters are lengths from the start of the line: x = 10 is at 15 and x = 0 at 5. The right
    // side precedes the left in the mask, so 15 comes first; records are not sorted along the
    // curve.
    EXPECT_EQ((std::vector<Record>{{15.0, 1}, {5.0, 1}}), Intersects(*mask, Line(-5, 5, 15, 5), 1));
}

TEST_F(MaskGeometryTest, ACurveThroughAVertexCrossesFromBothSidesAndOneTouchingItDoesNot) {
    auto mask = Square(10.0, 64240);
    // Distance from each line's start to the corner it passes through, about 7.071. Both sides
    // meeting there give a record, with status 1 when the curve goes through to the other side and
    // 0 when it only touches.
    const double diagonal = std::sqrt(50.0);
    EXPECT_EQ((std::vector<Record>{{diagonal, 1}, {diagonal, 1}}), Intersects(*mask, Line(5, 5, 15, 15), 1));
    EXPECT_EQ((std::vector<Record>{{diagonal, 0}, {diagonal, 0}}), Intersects(*mask, Line(5, 15, 15, 5), 1));
    // The first and the last side meet at the first corner: the neighbours wrap.
    EXPECT_EQ((std::vector<Record>{{diagonal, 0}, {diagonal, 0}}), Intersects(*mask, Line(-5, 5, 5, -5), 1));
}

TEST_F(MaskGeometryTest, ACircleTangentToASideIsIgnoredThere) {
    auto mask = Square(10.0, 64240);
    // Centre (5, 15) with radius 5 reaches down to (5, 10) and touches the top side without
    // entering.
    EXPECT_TRUE(Intersects(*mask, Circle(5, 15, 5), 2).empty());
    // Crossing the top side twice is no tangency.
    std::vector<Record> crossing = Intersects(*mask, Circle(5, 14, 5), 2);
    // One unit lower, the circle cuts the top side at (2, 10) and (8, 10).
    ASSERT_EQ(2u, crossing.size());
    EXPECT_EQ(1, crossing[0].status);
    EXPECT_EQ(1, crossing[1].status);
}

TEST_F(MaskGeometryTest, AnIntersectionAtTheStartOfTheCurveIsNotRecorded) {
    auto mask = Square(10.0, 64240);
    // The line starts on the left side, at parameter 0, which gives no record; the right side at
    // 10 does.
    EXPECT_EQ((std::vector<Record>{{10.0, 1}}), Intersects(*mask, Line(0, 5, 20, 5), 1));
}

TEST_F(MaskGeometryTest, ALineEndingWithinTheToleranceOfASideStillCrossesItAndOneFartherDoesNot) {
    auto mask = Square(10.0, 64240);
    // Checked first, since the distances below are chosen as fractions and multiples of this
    // tolerance.
    ASSERT_NEAR(0.001, mask->GetTolerance(), 1e-12);
    // Ends half the tolerance short of the left side: the crossing is found there.
    EXPECT_EQ((std::vector<Record>{{5.0, 1}}), Intersects(*mask, Line(-5, 5, -0.0005, 5), 1));
    // The line is 5 long and stops 0.0005 above the top side. The recorded parameter 5.0005 is
    // that of the side, slightly past the line's own end.
    EXPECT_EQ((std::vector<Record>{{5.0005, 1}}), Intersects(*mask, Line(5, 15.0005, 5, 10.0005), 1));
    // Ten tolerances short, or beside the square: nothing.
    EXPECT_TRUE(Intersects(*mask, Line(-5, 5, -0.01, 5), 1).empty());
    // At y = 12 the line passes above the left and right sides, meeting only their extensions,
    // which do not count.
    EXPECT_TRUE(Intersects(*mask, Line(-5, 12, 15, 12), 1).empty());
}

TEST_F(MaskGeometryTest, ALineAcrossACircleMaskCrossesItTwice) {
    auto mask = CircleMask(5.0, 64240);
    std::vector<Record> records = Intersects(*mask, Line(-10, 0, 10, 0), 1);
    // Here both crossings come from one curve and follow the line's direction, at x = -5 and x =
    // 5.
    EXPECT_EQ((std::vector<Record>{{5.0, 1}, {15.0, 1}}), records);
}

TEST_F(MaskGeometryTest, AMissingCurveOrFactoryIsFatal) {
    auto mask = Square(10.0, 64240);
    try {
        mask->ComputeIntersects(nullptr, 1, factory);
        FAIL() << "no fatal error";
    } catch (const KyrFatalErrorRaised& raised) {
        // Curve, list and factory are tested in one condition, so the text does not tell which was
        // missing.
        EXPECT_EQ("Curve && _GommetteGeomList && iGeoFact", raised.expression);
    }
    EXPECT_THROW(mask->ComputeIntersects(Line(0, 0, 1, 1), 1, nullptr), KyrFatalErrorRaised);
}
}  // namespace
