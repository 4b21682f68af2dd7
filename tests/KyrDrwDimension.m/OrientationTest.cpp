// The orientation a dimension gives a markup: the point snapped by projecting mode onto the extension lines or
// arcs, the dimension line, the box or the dimension geometry, the direction there and the segment it lies on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BuiltDistanceFixture.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwOrientable.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrMathDirection2D.h"

namespace {
// What one orientation answered: the points and directions appended, owned here.
struct Orientation {
    int answer = -1;
    std::vector<KyrMathPoint2D> points;
    std::vector<KyrMathVector2D> directions;
};

class OrientationTest : public BuiltDistanceFixture {
protected:
    Orientation Orient(KyrMathPoint2D point, int mode, int version, double angle = 0.0) {
        Orientation result;
        KyrIDrwOrientable_var orientable(dimension.feature.get());
        if (!orientable) return result;
        KyrRawCollPV points, directions;
        result.answer = orientable->ComputeOrientation(point, angle, points, directions, mode, version);
        for (int i = 1; i <= points.Size(); ++i) {
            std::unique_ptr<KyrMathPoint2D> p(static_cast<KyrMathPoint2D*>(points[i]));
            result.points.push_back(*p);
        }
        for (int i = 1; i <= directions.Size(); ++i) {
            std::unique_ptr<KyrMathDirection2D> d(static_cast<KyrMathDirection2D*>(directions[i]));
            result.directions.push_back(*d);
        }
        return result;
    }
    void ExpectPoint(double x, double y, const KyrMathPoint2D& p, const char* what) {
        EXPECT_NEAR(x, p.GetX(), 1e-9) << what;
        EXPECT_NEAR(y, p.GetY(), 1e-9) << what;
    }
    // Drawn extension-line segments of the element: leg, start, end.
    void Segments(std::vector<KyrLgcGraphicPiece> pieces) { KyrLgcGraphicState::Get().Script(number).others = pieces; }
};

// The built line runs from (0, 0) to (100, 0); the extension lines from y = -20 up.
TEST_F(OrientationTest, ARadiusSnapsOntoItsCircle) {
    SetDimType(5);
    double a[2] = {10, 0}, b[2] = {0, 10}, c[2] = {0, 0}, e1[2] = {10, 0}, e2[2] = {0, 10}, ec[2] = {0, 0};
    object->GetDimensionLine()->SetPoints(a, b, c);
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    Orientation o = Orient(KyrMathPoint2D(0, 20), 3, 7);
    EXPECT_EQ(1, o.answer);
    ASSERT_EQ(1u, o.points.size());
    ExpectPoint(0, 10, o.points[0], "on the circle");
    ASSERT_EQ(1u, o.directions.size());
    ExpectPoint(1, 0, KyrMathPoint2D(o.directions[0].GetX(), o.directions[0].GetY()), "tangent");
    // At 90 degrees the direction runs along the radius, away from the centre.
    o = Orient(KyrMathPoint2D(0, 20), 3, 7, 90.0);
    ExpectPoint(0, 1, KyrMathPoint2D(o.directions[0].GetX(), o.directions[0].GetY()), "radial");
}

// A pick at a hair from the radius's centre has no tangent there: the point and direction stay as they were given,
// finite (moving it out to the circle divided by its distance to the centre).
TEST_F(OrientationTest, APickAtTheCentreOfARadiusStaysWhereItIs) {
    SetDimType(5);
    double a[2] = {10, 0}, b[2] = {0, 10}, c[2] = {0, 0}, e1[2] = {10, 0}, e2[2] = {0, 10}, ec[2] = {0, 0};
    object->GetDimensionLine()->SetPoints(a, b, c);
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    for (double offset : {0.0, 2.0e-310, 1.0e-12}) {
        SCOPED_TRACE(offset);
        Orientation o = Orient(KyrMathPoint2D(offset, 0), 3, 7);
        EXPECT_EQ(1, o.answer);
        ASSERT_EQ(1u, o.points.size());
        ExpectPoint(offset, 0, o.points[0], "kept");
        ASSERT_EQ(1u, o.directions.size());
        EXPECT_TRUE(std::isfinite(o.directions[0].GetX()) && std::isfinite(o.directions[0].GetY()));
    }
}

// A drawn extension-line segment so far out that projecting onto it overflows gives no orientation: the point
// given stays, with the first axis as direction.
TEST_F(OrientationTest, ASegmentSoFarOutThatItsProjectionOverflowsLeavesThePoint) {
    KyrLgcGraphicPiece piece;
    piece.kind = 0;
    piece.form = -8;
    piece.points[0] = -2.1e306;
    piece.points[1] = 3.7e-305;
    piece.points[2] = -10.0;
    piece.points[3] = 2.0e-318;
    Segments({piece});
    Orientation o = Orient(KyrMathPoint2D(0, 0), 0, 0);
    EXPECT_EQ(1, o.answer);
    ASSERT_EQ(1u, o.points.size());
    ExpectPoint(0, 0, o.points[0], "kept");
    for (const KyrMathVector2D& d : o.directions)
        EXPECT_TRUE(std::isfinite(d.GetX()) && std::isfinite(d.GetY()));
}

TEST_F(OrientationTest, TheVersionAdjustsTheMode) {
    // Mode 4 as 3 at version 0; a negative version keeps it, which orients on nothing.
    SetDimType(5);
    double a[2] = {10, 0}, b[2] = {0, 10}, c[2] = {0, 0};
    object->GetDimensionLine()->SetPoints(a, b, c);
    double e1[2] = {10, 0}, e2[2] = {0, 10}, ec[2] = {0, 0};
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    Orientation o = Orient(KyrMathPoint2D(0, 20), 4, 0);
    ExpectPoint(0, 10, o.points[0], "as mode 3");
    EXPECT_EQ(1u, o.directions.size());
    o = Orient(KyrMathPoint2D(0, 20), 4, -1);
    ASSERT_EQ(1u, o.points.size());
    ExpectPoint(0, 20, o.points[0], "unchanged");
    EXPECT_TRUE(o.directions.empty());
}

TEST_F(OrientationTest, TheDimensionLineAndItsGeometry) {
    Orientation o = Orient(KyrMathPoint2D(30, 7), 6, 1);
    ASSERT_EQ(3u, o.points.size());
    ExpectPoint(30, 0, o.points[0], "projected");
    ExpectPoint(0, 0, o.points[1], "segment start");
    ExpectPoint(100, 0, o.points[2], "segment end");
    ExpectPoint(1, 0, KyrMathPoint2D(o.directions[0].GetX(), o.directions[0].GetY()), "along");
    // Mode 8 halfway: the first end, the direction from the second end to the first.
    o = Orient(KyrMathPoint2D(50, 9), 8, 1);
    ExpectPoint(0, 0, o.points[0], "first end");
    ExpectPoint(-1, 0, KyrMathPoint2D(o.directions[0].GetX(), o.directions[0].GetY()), "reversed");
}

TEST_F(OrientationTest, ExtensionLineSegmentsFromVersionSeven) {
    Segments({KyrLgcGraphicPiece::Segment(1, 1, 0, -20, 0, -2), KyrLgcGraphicPiece::Segment(2, 1, 100, -20, 100, -2),
              // Not along the extension lines: left out for a straight dimension line.
              KyrLgcGraphicPiece::Segment(2, 1, 50, -20, 60, -2)});
    KyrIAnnDimensionModel_var(dimension.feature.get())->SetDimLineType(1);
    // Equally far from both legs: leg 2.
    Orientation o = Orient(KyrMathPoint2D(50, -10), 3, 7);
    ASSERT_EQ(3u, o.points.size());
    ExpectPoint(100, -10, o.points[0], "on leg 2");
    ExpectPoint(100, -20, o.points[1], "its start");
    ExpectPoint(0, 1, KyrMathPoint2D(o.directions[0].GetX(), o.directions[0].GetY()), "along it");
    // At 90 degrees turned by +90.
    o = Orient(KyrMathPoint2D(10, -10), 3, 7, 90.0);
    ExpectPoint(0, -10, o.points[0], "on leg 1");
    ExpectPoint(-1, 0, KyrMathPoint2D(o.directions[0].GetX(), o.directions[0].GetY()), "across");
}

TEST_F(OrientationTest, EarlierVersionsByTheNumberOfSegments) {
    Segments({KyrLgcGraphicPiece::Segment(1, 1, 0, -20, 0, -2), KyrLgcGraphicPiece::Segment(2, 1, 100, -20, 100, -2)});
    Orientation o = Orient(KyrMathPoint2D(40, -10), 3, 6);
    ExpectPoint(0, -10, o.points[0], "the nearer of two");
    // No drawn segment: the nearer end, the first on a tie (the second from version 7).
    Segments({});
    o = Orient(KyrMathPoint2D(50, 5), 3, 6);
    ExpectPoint(0, 0, o.points[0], "first end");
    EXPECT_TRUE(o.directions.empty());
    o = Orient(KyrMathPoint2D(50, 5), 3, 7);
    ExpectPoint(100, 0, o.points[0], "second end");
}
}  // namespace

namespace {
TEST_F(OrientationTest, ADegenerateBoxGivesThePointAlone) {
    Element()->hasBox = true;
    for (auto& corner : Element()->box) corner = {3.0, 4.0};
    Orientation o = Orient(KyrMathPoint2D(30, 7), 5, 1);
    EXPECT_EQ(1, o.answer);
    ASSERT_EQ(1u, o.points.size());
    ExpectPoint(30, 7, o.points[0], "unchanged");
    EXPECT_TRUE(o.directions.empty());
}
}  // namespace

namespace {
TEST_F(OrientationTest, EarlierVersionsWithFourSegmentsTakeTheRolesOfTheirParallels) {
    // Lines 1 and 3 not parallel: the roles (2, 4, 1); the pick within line 2 goes to the nearer of lines 2 and 1.
    Segments({KyrLgcGraphicPiece::Segment(1, 1, 0, -20, 0, -10), KyrLgcGraphicPiece::Segment(2, 1, 100, -20, 100, -10),
              KyrLgcGraphicPiece::Segment(1, 1, 10, -5, 20, -5), KyrLgcGraphicPiece::Segment(2, 1, 50, -40, 50, -30)});
    Orientation o = Orient(KyrMathPoint2D(90, -15), 3, 6);
    ASSERT_EQ(3u, o.points.size());
    ExpectPoint(100, -15, o.points[0], "on line 2");
    ExpectPoint(100, -20, o.points[1], "its start");
    // Lines 1 and 3 parallel: the roles (1, 3, 4); the same pick goes to the nearer of lines 1 and 4.
    Segments({KyrLgcGraphicPiece::Segment(1, 1, 0, -20, 0, -10), KyrLgcGraphicPiece::Segment(2, 1, 100, -20, 100, -10),
              KyrLgcGraphicPiece::Segment(1, 1, 0, -8, 0, -2), KyrLgcGraphicPiece::Segment(2, 1, 50, -40, 50, -30)});
    o = Orient(KyrMathPoint2D(90, -15), 3, 6);
    ExpectPoint(50, -15, o.points[0], "on line 4");
}
}  // namespace

namespace {
// An orientation on a drawn segment running upwards: the point there, the segment's start, the direction up.
void ExpectOnUpwardSegment(const Orientation& o, const KyrMathPoint2D& expected, const KyrMathPoint2D& start) {
    ASSERT_EQ(3u, o.points.size());
    EXPECT_NEAR(expected.GetX(), o.points[0].GetX(), 1e-9);
    EXPECT_NEAR(expected.GetY(), o.points[0].GetY(), 1e-9);
    EXPECT_NEAR(start.GetX(), o.points[1].GetX(), 1e-9);
    EXPECT_NEAR(start.GetY(), o.points[1].GetY(), 1e-9);
    ASSERT_EQ(1u, o.directions.size());
    EXPECT_NEAR(0.0, o.directions[0].GetX(), 1e-9);
    EXPECT_NEAR(1.0, o.directions[0].GetY(), 1e-9);
}

// Before version 7, six drawn segments: a pick within the first segment's reach goes to the nearer of segments 1
// and 4 (the first on a tie), one beyond it, within the third's, to the nearer of segments 3 and 6; five segments
// match no case and leave the pick without a direction.
TEST_F(OrientationTest, EarlierVersionsWithSixSegmentsPairTheFirstWithTheFourthAndTheThirdWithTheSixth) {
    const std::vector<KyrLgcGraphicPiece> six = {
        KyrLgcGraphicPiece::Segment(1, 1, 0, -20, 0, -10),     KyrLgcGraphicPiece::Segment(1, 1, 10, -5, 20, -5),
        KyrLgcGraphicPiece::Segment(2, 1, 100, -20, 100, -10), KyrLgcGraphicPiece::Segment(1, 1, 5, -20, 5, -10),
        KyrLgcGraphicPiece::Segment(2, 1, 50, -40, 50, -30),   KyrLgcGraphicPiece::Segment(2, 1, 95, -20, 95, -10)};
    struct Case {
        KyrMathPoint2D pick, expected, start;
    };
    const Case cases[] = {{{4, -15}, {5, -15}, {5, -20}},    {{2, -15}, {0, -15}, {0, -20}},
                          {{2.5, -15}, {0, -15}, {0, -20}},  {{97, -5}, {95, -5}, {95, -20}},
                          {{99, -5}, {100, -5}, {100, -20}}, {{50, -30}, {5, -30}, {5, -20}}};
    Segments(six);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pick.GetX() << " " << c.pick.GetY());
        ExpectOnUpwardSegment(Orient(c.pick, 3, 6), c.expected, c.start);
    }
    Segments({six.begin(), six.end() - 1});
    Orientation o = Orient(KyrMathPoint2D(4, -15), 3, 6);
    ASSERT_EQ(1u, o.points.size());
    ExpectPoint(4, -15, o.points[0], "unchanged");
    EXPECT_TRUE(o.directions.empty());
}

// Before version 7, extension lines cut by gaps: the pick goes to the nearest of all the drawn segments (the first
// on a tie), whatever their number; without the gaps, the same three segments send it by the case analysis.
TEST_F(OrientationTest, EarlierVersionsWithGapsTakeTheNearestSegment) {
    Segments({KyrLgcGraphicPiece::Segment(1, 1, 0, -20, 0, -12), KyrLgcGraphicPiece::Segment(1, 1, 0, -8, 0, -2),
              KyrLgcGraphicPiece::Segment(2, 1, 100, -20, 100, -2)});
    const KyrMathPoint2D pick(10, -5);
    Orientation plain = Orient(pick, 3, 6);
    ASSERT_FALSE(plain.points.empty());
    ExpectPoint(100, -5, plain.points[0], "by the three-segment case");

    double a[2] = {0, -12}, b[2] = {0, -8};
    ASSERT_EQ(S_OK, object->GetExtensionLine()->AddGap(a, b, 1));
    ASSERT_TRUE(object->GetExtensionLine()->HasGaps());
    struct Case {
        KyrMathPoint2D pick, expected, start;
    };
    const Case cases[] = {
        {pick, {0, -5}, {0, -20}}, {{60, -15}, {100, -15}, {100, -20}}, {{50, -3}, {0, -3}, {0, -20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pick.GetX() << " " << c.pick.GetY());
        ExpectOnUpwardSegment(Orient(c.pick, 3, 6), c.expected, c.start);
    }
}
}  // namespace
