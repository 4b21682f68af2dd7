// The side and orientation of a distance constraint between two 2D geometries at a point on each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrCstAttributes.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrInternalCheck.h"
#include "VelmoraTest.h"

namespace {
// Checks one static computation, ComputeCstSide, which turns two geometries, a point on each and a
// direction into two strings, an orientation and a side. Small builders make the geometries, and
// the fixture's Compute packs them into lists and receives both answers in its members. Those
// members start as a marker text, so a test can tell an answer of undefined from an answer that
// was not written. The tests go from valid pairs, through a zero product and points that coincide,
// to a null geometry and malformed input.
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox";

// The first constructor argument selects the kind of geometry and fixes how its points are read;
// the builders below use 1 to 5.
KyrAnn2DGeometry Point(double x, double y) {
    return KyrAnn2DGeometry(1, {KyrMathPoint2D(x, y)});
}
KyrAnn2DGeometry Line(double x1, double y1, double x2, double y2) {
    return KyrAnn2DGeometry(2, {KyrMathPoint2D(x1, y1), KyrMathPoint2D(x2, y2)});
}
// A whole circle of the centre through the point.
KyrAnn2DGeometry Circle(double cx, double cy, double radius) {
    // Two points make the circle whole; a third point, as in QuarterArc, would turn it into an
    // arc.
    return KyrAnn2DGeometry(3, {KyrMathPoint2D(cx, cy), KyrMathPoint2D(cx + radius, cy)});
}
// The counter-clockwise quarter arc of the centre from angle 0 to angle 90 degrees.
KyrAnn2DGeometry QuarterArc(double cx, double cy, double radius) {
    return KyrAnn2DGeometry(3,
                            {KyrMathPoint2D(cx, cy), KyrMathPoint2D(cx + radius, cy), KyrMathPoint2D(cx, cy + radius)});
}
// The points are the centre, then the end of the axis along x, then the end of the axis along y,
// so the order of the last two matters.
KyrAnn2DGeometry Ellipse(double cx, double cy, double major, double minor) {
    return KyrAnn2DGeometry(4,
                            {KyrMathPoint2D(cx, cy), KyrMathPoint2D(cx + major, cy), KyrMathPoint2D(cx, cy + minor)});
}
KyrAnn2DGeometry Curve(std::vector<KyrMathPoint2D> points) {
    return KyrAnn2DGeometry(5, std::move(points));
}

// Held as std::string so that EXPECT_EQ against a character pointer compares the text and not the
// addresses.
const std::string kSame = KyrCstVal_Orient_Same, kOpposite = KyrCstVal_Orient_Opposite,
                  kNoOrientation = KyrCstVal_Orient_Undefined;
const std::string kPositive = KyrCstVal_Side_Positive, kNegative = KyrCstVal_Side_Negative,
                  kNoSide = KyrCstVal_Side_Undefined;

// The cases are filled by position, so the member order must match the initialisers: the expected
// orientation comes before the expected side, and swapping these two strings would still compile.
struct SideCase {
    const char* what;
    KyrAnn2DGeometry first, second;
    KyrMathPoint2D p1, p2;
    double direction[2];
    HRESULT status;
    std::string orientation, side;
};

class ConstraintSide : public VelmoraTest {
protected:
    HRESULT Compute(const KyrAnn2DGeometry* first, const KyrAnn2DGeometry* second, const KyrMathPoint2D& p1,
                    const KyrMathPoint2D& p2, const double direction[2]) {
        // The pointers go in unchecked and in order, which lets a test pass null for one geometry
        // and makes the first entry the one whose normal decides the side first.
        return KyrDrwDimExpertToolbox::ComputeCstSide({first, second}, {p1, p2}, direction, orientation, side);
    }
    KyrUnicodeString orientation = "untouched", side = "untouched";
};
}  // namespace

TEST_F(ConstraintSide, TheNormalsOfBothGeometriesGiveTheOrientationAndTheFirstOneTheSide) {
    // Worked by hand: a circle's normal is D signed by (P - C) . D, a line's (dy, -dx) when it passes through
    // the opposite conic's centre; the side is the sign of V . n1 (or -V . n2), V from the first point of L (a
    // conic's centre, else the point) to the second.
    const SideCase cases[] = {
        {"two points have no normal",
         Point(0, 0),
         Point(10, 0),
         {0, 0},
         {10, 0},
         {1, 0},
         S_OK,
         kNoOrientation,
         kNoSide},
        {"two circles facing each other",
         Circle(0, 0, 5),
         Circle(20, 0, 5),
         {5, 0},
         {15, 0},
         {1, 0},
         S_OK,
         kOpposite,
         kPositive},
        {"two circles held on their left sides",
         Circle(0, 0, 5),
         Circle(20, 0, 5),
         {-5, 0},
         {15, 0},
         {1, 0},
         S_OK,
         kSame,
         kNegative},
        {"a line off the circle's centre has no normal: the circle's gives the side",
         Line(-10, 3, 10, 3),
         Circle(0, 0, 5),
         {2, 3},
         {0, 5},
         {0, 1},
         S_OK,
         kNoOrientation,
         kPositive},
        {"a line through the circle's centre crossing the direction",
         Circle(0, 0, 5),
         Line(-10, 0, 10, 0),
         {5, 0},
         {8, 0},
         {1, 0},
         S_OK,
         kNoOrientation,
         kPositive},
        {"a line through the circle's centre along the direction",
         Line(-10, 0, 10, 0),
         Circle(0, 0, 5),
         {8, 0},
         {0, -5},
         {0, 1},
         S_OK,
         kSame,
         kNegative},
        {"a point at the circle's centre gives it no normal, the centre goes into the list",
         Circle(0, 0, 5),
         Circle(20, 0, 5),
         {0, 0},
         {15, 0},
         {1, 0},
         S_OK,
         kNoOrientation,
         kPositive},
        {"an arc held at its start gives no normal",
         QuarterArc(0, 0, 5),
         Circle(20, 0, 5),
         {5, 0},
         {25, 0},
         {1, 0},
         S_OK,
         kNoOrientation,
         kNegative},
        {"an arc held inside its sweep gives a normal",
         QuarterArc(0, 0, 5),
         Circle(20, 0, 5),
         {3, 4},
         {25, 0},
         {1, 0},
         S_OK,
         kSame,
         kPositive},
        {"an ellipse's centre goes into the list",
         Ellipse(0, 0, 10, 5),
         Point(30, 0),
         {10, 0},
         {30, 0},
         {1, 0},
         S_OK,
         kNoOrientation,
         kPositive},
        {"an ellipse held away from the direction",
         Point(30, 0),
         Ellipse(0, 0, 10, 5),
         {30, 0},
         {-10, 0},
         {1, 0},
         S_OK,
         kNoOrientation,
         kNegative},
        {"a curve keeps its point",
         Curve({{0, 0}, {5, 5}, {10, 0}}),
         Circle(20, 0, 5),
         {10, 0},
         {15, 0},
         {1, 0},
         S_OK,
         kNoOrientation,
         kPositive},
    };
    // Tracing "an ellipse held away from the direction": the first point has no normal, so n2
    // decides. (P - C) . D is -10, which makes n2 (-1, 0); V runs from (30, 0) to the centre (0,
    // 0), so -V . n2 is -30 and the side is negative.
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset, a call that wrote nothing could pass on the answer of the case
        // before it.
        orientation = side = "untouched";
        EXPECT_EQ(c.status, Compute(&c.first, &c.second, c.p1, c.p2, c.direction));
        EXPECT_EQ(c.orientation, orientation.ConvertToChar());
        EXPECT_EQ(c.side, side.ConvertToChar());
    }
    EXPECT_TRUE(Checks().empty());
}

// The circle's normal is (0, 1) and the line's (0, -20), hence opposite. V is (8, 0), so V . n1 is
// exactly 0: the positive side needs a product strictly above zero, and a zero is not reported as
// undefined.
TEST_F(ConstraintSide, AProductOfZeroIsTheNegativeSide) {
    // The line passes through the circle's centre; V runs along the line, across the circle's normal.
    KyrAnn2DGeometry circle = Circle(0, 0, 5), line = Line(-10, 0, 10, 0);
    const double vertical[2] = {0, 1};
    ASSERT_EQ(S_OK, Compute(&circle, &line, {0, 5}, {8, 0}, vertical));
    EXPECT_EQ(kOpposite, orientation.ConvertToChar());
    EXPECT_EQ(kNegative, side.ConvertToChar());
}

// Here E_INVALIDARG still overwrites both strings with the undefined values. The concentric pair
// has two opposed normals, (1, 0) and (-1, 0), yet its orientation is undefined too, because the
// failure covers both answers.
TEST_F(ConstraintSide, WithoutTwoDistinctPointsTheSideIsUndefined) {
    const double horizontal[2] = {1, 0};
    struct Case {
        const char* what;
        KyrAnn2DGeometry first, second;
        KyrMathPoint2D p1, p2;
    };
    // Concentric circles put one centre twice into the list; coincident points do the same.
    const Case cases[] = {
        {"concentric circles", Circle(0, 0, 5), Circle(0, 0, 10), {5, 0}, {-10, 0}},
        {"one point twice", Point(3, 3), Point(3, 3), {3, 3}, {3, 3}},
        {"a point at the circle's centre", Point(0, 0), Circle(0, 0, 5), {0, 0}, {5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orientation = side = "untouched";
        EXPECT_EQ(E_INVALIDARG, Compute(&c.first, &c.second, c.p1, c.p2, horizontal));
        EXPECT_EQ(kNoOrientation, orientation.ConvertToChar());
        EXPECT_EQ(kNoSide, side.ConvertToChar());
    }
    // Coinciding points are refused through the status alone, with no check report, unlike a null
    // geometry.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConstraintSide, AMissingGeometryIsReportedAndLeavesTheSideUndefined) {
    const double horizontal[2] = {1, 0};
    KyrAnn2DGeometry circle = Circle(20, 0, 5);
    EXPECT_EQ(E_INVALIDARG, Compute(nullptr, &circle, {0, 0}, {15, 0}, horizontal));
    EXPECT_EQ(kNoOrientation, orientation.ConvertToChar());
    EXPECT_EQ(kNoSide, side.ConvertToChar());
    // Comparing the whole vector demands exactly one report, so a second one for the same null
    // pointer would fail the test.
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, "", kSource}}), Checks());
}

// The same E_INVALIDARG leaves the strings alone here, so the status by itself does not tell a
// caller whether they were written.
TEST_F(ConstraintSide, BadListsAndUnknownKindsWriteNothing) {
    const double horizontal[2] = {1, 0};
    KyrAnn2DGeometry point = Point(0, 0), none;
    EXPECT_EQ(E_INVALIDARG,
              KyrDrwDimExpertToolbox::ComputeCstSide({&point}, {{0, 0}, {1, 0}}, horizontal, orientation, side));
    EXPECT_EQ(E_INVALIDARG,
              KyrDrwDimExpertToolbox::ComputeCstSide({&point, &point}, {{0, 0}}, horizontal, orientation, side));
    // Both lists have two entries and no pointer is null, so only the default-constructed geometry
    // can cause the refusal, and it has its own status, E_FAIL.
    EXPECT_EQ(E_FAIL, Compute(&point, &none, {0, 0}, {1, 0}, horizontal));
    // The strings are not reset between the three calls, so this one look at the end covers them
    // all.
    EXPECT_STREQ("untouched", orientation.ConvertToChar());
    EXPECT_STREQ("untouched", side.ConvertToChar());
}
