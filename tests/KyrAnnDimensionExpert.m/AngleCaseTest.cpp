// The angle analyser: vertex, sectors given or computed, the angle computations, the arc radius, anchors and
// extension-line kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KyrAnnAngLineLine.h"
#include "KyrMathConstants.h"
#include "PointExpectations.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"

namespace {
const KyrAnnConfiguration configuration(64240, 0, 1.0, 0);

// Geometry kind 2 with its two end points. The order of the ends matters, since it gives the line
// its direction and tells its start from its end.
KyrAnn2DGeometry Line(double x1, double y1, double x2, double y2) {
    return KyrAnn2DGeometry(2, {KyrMathPoint2D(x1, y1), KyrMathPoint2D(x2, y2)});
}

// Holds the inputs and outputs of one analyser. Make fills the input arrays and Compute writes to
// out and description, so a test that runs several analysers replaces the description where old
// values could hide a missing one.
class AngleCase : public VelmoraTest {
protected:
    // An analyser on two lines with the given points (null entries allowed).
    std::unique_ptr<KyrAnnAngLineLine> Make(const KyrAnn2DGeometry& first, const KyrAnn2DGeometry& second,
                                            const KyrMathPoint2D* point1 = nullptr,
                                            const KyrMathPoint2D* point2 = nullptr, double radius = 0.0,
                                            int buildOrigin = 0) {
        geometries[0] = first;
        geometries[1] = second;
        points[0] = point1;
        points[1] = point2;
        // The two sides carry different values, 3 and 4, under the same index, so that a swap or a
        // double copy would show in the output.
        associativities[0].SetInt(2, 3);
        associativities[1].SetInt(2, 4);
        return std::make_unique<KyrAnnAngLineLine>(2, geometries, points, associativities, configuration, radius,
                                                   buildOrigin);
    }
    HRESULT Compute(KyrAnnAngLineLine& analyser) { return analyser.Compute(2, out, description); }

    KyrAnn2DGeometry geometries[2];
    const KyrMathPoint2D* points[2] = {nullptr, nullptr};
    KyrAnnAssociativity associativities[2];
    KyrAnnAssociativity out[2];
    KyrAnnDescription description;
};

// Two lines crossing at (2, 3): line 1 along (1, 0), line 2 along (0, 1), both away from the vertex.
const KyrAnn2DGeometry alongX = Line(3.0, 3.0, 8.0, 3.0);
// Neither segment reaches the other: the first starts at (3, 3) and the second at (2, 4). The
// vertex (2, 3) is found on their extensions.
const KyrAnn2DGeometry alongY = Line(2.0, 4.0, 2.0, 9.0);
const KyrMathPoint2D vertex(2.0, 3.0);

TEST_F(AngleCase, AGivenSectorPlacesTheSidesExchangesAndReflects) {
    struct Case {
        int sector;
        KyrMathVector2D dir1, dir2;
        int indicator;
    };
    const Case cases[] = {
        {0, {1, 0}, {0, 1}, 1},   {1, {0, -1}, {1, 0}, 0}, {2, {-1, 0}, {0, -1}, 1}, {3, {0, 1}, {-1, 0}, 0},
        {4, {0, 1}, {1, 0}, 0},   {5, {1, 0}, {0, -1}, 1}, {6, {0, -1}, {-1, 0}, 0}, {7, {-1, 0}, {0, 1}, 1},
    };
    for (const Case& c : cases) {
        description = KyrAnnDescription();
        auto analyser = Make(alongX, alongY);
        // Creation mode 0 takes the sector as given, and angle computation 0 leaves it as it is.
        ASSERT_EQ(S_OK, analyser->SetCreationMode(0, c.sector, 0));
        ASSERT_EQ(S_OK, Compute(*analyser)) << "sector " << c.sector;
        KyrMathDirection2D dir1, dir2;
        analyser->GetDirections(dir1, dir2);
        ExpectNear(c.dir1, dir1, "first side");
        ExpectNear(c.dir2, dir2, "second side");
        EXPECT_EQ(c.sector, analyser->GetComputedSector());
        EXPECT_EQ(c.indicator, description.GetSectorIndicator()) << "sector " << c.sector;
        EXPECT_EQ(4, description.GetMode());
        ExpectNear(vertex, description.GetPoint(3), "vertex");
    }
}

TEST_F(AngleCase, SectorZeroAndTwoPutTheSidePointsTenAwayAlongOrAgainstTheLines) {
    // Without a radius or ends nearer than the side points, the radius is the distance to the nearest end.
    auto analyser = Make(Line(0, 0, 20, 0), Line(0, 0, 0, 20), nullptr, nullptr, 0.0, 10);
    ASSERT_EQ(S_OK, analyser->SetCreationMode(0, 0, 0));
    ASSERT_EQ(S_OK, Compute(*analyser));
    // A zero given radius (build origin 10) falls back on the side points' own distances: |10 d1 + 10 d2|.
    EXPECT_NEAR(std::sqrt(200.0), analyser->GetRadius(), 1e-9);
    // The radius is about 14.14 and is laid off from the vertex along each side. Point 1 therefore
    // falls at (14.14, 0), short of the line's end at 20.
    ExpectNear(KyrMathPoint2D(std::sqrt(200.0), 0.0), description.GetPoint(1), "side 1 along d1");

    auto reflected = Make(Line(0, 0, 20, 0), Line(0, 0, 0, 20), nullptr, nullptr, 0.0, 10);
    ASSERT_EQ(S_OK, reflected->SetCreationMode(0, 2, 0));
    ASSERT_EQ(S_OK, Compute(*reflected));
    ExpectNear(KyrMathPoint2D(-std::sqrt(200.0), 0.0), description.GetPoint(1), "side 1 against d1");
    ExpectNear(KyrMathPoint2D(0.0, -std::sqrt(200.0)), description.GetPoint(2), "side 2 against d2");
}

// The angle a sector measures between d1 and d2, as the sector table gives it, in [0, 2 pi).
double MeasuredAngle(int sector, const KyrMathVector2D& d1, const KyrMathVector2D& d2) {
    KyrMathVector2D from = d1, to = d2;
    switch (sector) {
        case 1: from = d2, to = -d1; break;
        case 3: from = -d2, to = d1; break;
        case 4:
        case 6: from = d2, to = d1; break;
        case 5: from = d1, to = -d2; break;
        case 7: from = -d1, to = d2; break;
        default: break;
    }
    double angle = std::atan2(from.Cross(to), from.Dot(to));
    // atan2 answers between -pi and pi, so a clockwise angle comes out negative and is brought up
    // by a full turn: -60 degrees becomes 300.
    return angle < 0.0 ? angle + 2.0 * KyrPI : angle;
}

// At 60 degrees between the lines, sectors 0 and 2 measure 60, 1 and 3 measure 120, 4 and 6
// measure 300, and 5 and 7 measure 240. Computation 1 started from sector 1 finds 120 too wide and
// ends in 0; computation 2 started from 0 ends in 4.
TEST_F(AngleCase, EachAngleComputationEndsInItsRangeFromEverySector) {
    // Line 1 along (1, 0), line 2 at 60 degrees, crossing at the origin.
    const KyrMathVector2D d1(1.0, 0.0), d2(0.5, std::sqrt(3.0) / 2.0);
    const int expected[4][8] = {
        {0, 0, 2, 2, 0, 0, 2, 2},  // 1: at most a quarter turn
        {4, 5, 6, 7, 4, 5, 6, 7},  // 2: above a half turn
        {0, 1, 2, 3, 0, 1, 2, 3},  // 3: at most a half turn
        {1, 1, 3, 3, 1, 1, 3, 3},  // 4: between a quarter and a half turn
    };
    for (int computation = 1; computation <= 4; ++computation)
        for (int sector = 0; sector < 8; ++sector) {
            // The second line runs at 60 degrees from distance 2 to distance 8, the same distances
            // as the first, so the two differ in direction only.
            auto analyser = Make(Line(2, 0, 8, 0), Line(1, std::sqrt(3.0), 4, 4 * std::sqrt(3.0)));
            ASSERT_EQ(S_OK, analyser->SetCreationMode(0, sector, computation));
            ASSERT_EQ(S_OK, Compute(*analyser)) << computation << " from " << sector;
            const int reached = analyser->GetComputedSector();
            EXPECT_EQ(expected[computation - 1][sector], reached) << computation << " from " << sector;
            // The sector reached also replaces the one that was set.
            EXPECT_EQ(reached, analyser->GetSector());
            const double angle = MeasuredAngle(reached, d1, d2);
            // Besides the table, the angle itself is tested against the range, so a wrong entry in
            // the table could not pass unnoticed.
            switch (computation) {
                case 1: EXPECT_LE(angle, KyrPI / 2.0); break;
                case 2: EXPECT_GT(angle, KyrPI); break;
                case 3: EXPECT_LE(angle, KyrPI); break;
                default:
                    EXPECT_GE(angle, KyrPI / 2.0);
                    EXPECT_LE(angle, KyrPI);
            }
        }
}

// The call is accepted with S_OK, but neither its sector 5 nor its computation 1 takes effect: the
// earlier sector 3 stays.
TEST_F(AngleCase, CreationModeTwoInSetCreationModeChangesNothing) {
    auto analyser = Make(alongX, alongY);
    ASSERT_EQ(S_OK, analyser->SetCreationMode(0, 3, 0));
    ASSERT_EQ(S_OK, analyser->SetCreationMode(2, 5, 1));
    ASSERT_EQ(S_OK, Compute(*analyser));
    EXPECT_EQ(3, analyser->GetComputedSector());
}

TEST_F(AngleCase, TheComputedSectorFollowsTheGivenPoints) {
    struct Case {
        KyrMathPoint2D first, second;
        int sector;
    };
    const Case cases[] = {
        {{3.0, 0.5}, {0.5, 4.0}, 0},
        {{-3.0, 0.5}, {0.5, -4.0}, 2},
        {{3.0, 0.5}, {0.5, -4.0}, 5},
        {{-3.0, 0.5}, {0.5, 4.0}, 7},
    };
    for (const Case& c : cases) {
        auto analyser = Make(Line(-5, 0, 5, 0), Line(0, -5, 0, 5), &c.first, &c.second);
        ASSERT_EQ(S_OK, analyser->SetCreationMode(1, 0, 0));
        ASSERT_EQ(S_OK, Compute(*analyser));
        EXPECT_EQ(c.sector, analyser->GetComputedSector());
        ExpectNear(KyrMathPoint2D(), description.GetPoint(3), "vertex");
        // The sides run towards the feet of the given points.
        KyrMathDirection2D dir1, dir2;
        analyser->GetDirections(dir1, dir2);
        // Only the sign of the coordinate matters, since directions are compared: a foot at x = -3
        // gives (-1, 0).
        ExpectNear(KyrMathDirection2D(c.first.GetX(), 0.0), dir1, "side 1");
        ExpectNear(KyrMathDirection2D(0.0, c.second.GetY()), dir2, "side 2");
    }
}

// Collinear lines have no single crossing point, so the end they share, (5, 0), takes its place.
TEST_F(AngleCase, CollinearLinesSharingAnEndMeetAtThatEnd) {
    auto analyser = Make(Line(0, 0, 5, 0), Line(5, 0, 10, 0));
    ASSERT_EQ(S_OK, analyser->SetCreationMode(0, 0, 0));
    ASSERT_EQ(S_OK, Compute(*analyser));
    ExpectNear(KyrMathPoint2D(5.0, 0.0), description.GetPoint(3), "vertex");
}

// Without a crossing the computation fails before any point is written, so point 1 still has its
// default at the origin. This is an ordinary refusal and makes no report.
TEST_F(AngleCase, ParallelDistinctLinesAreRefused) {
    auto analyser = Make(Line(0, 0, 5, 0), Line(0, 3, 5, 3));
    ASSERT_EQ(S_OK, analyser->SetCreationMode(0, 0, 0));
    EXPECT_EQ(E_FAIL, Compute(*analyser));
    ExpectNear(KyrMathPoint2D(), description.GetPoint(1), "nothing placed");
    EXPECT_TRUE(Checks().empty());
}

// The sources in order of precedence. The positioning point wins over a given radius of 2, with
// |(3, 4)| = 5. Build origins 10 and 17 take a nonzero radius as it stands. Otherwise the ends are
// measured against the side points (10, 0) and (0, 10): (8, 0) is 2 away and (0, 9) only 1, so the
// radius is 9, and a given radius of 5 is added to make 14.
TEST_F(AngleCase, TheRadiusComesFromThePositioningPointTheGivenRadiusOrTheNearestEnd) {
    // Crossing at the origin; line 1 from (2, 0) to (8, 0), line 2 from (0, 3) to (0, 9); sector 0.
    struct Case {
        const char* what;
        const KyrMathPoint2D* positioning;
        double radius;
        int buildOrigin;
        double expected;
    };
    const KyrMathPoint2D at5(3.0, 4.0);
    const Case cases[] = {
        {"positioning point", &at5, 2.0, 10, 5.0},
        {"given radius of build origin 10", nullptr, 7.0, 10, 7.0},
        {"given radius of build origin 17", nullptr, 6.0, 17, 6.0},
        {"nearest end (0, 9) to the side point (0, 10)", nullptr, 0.0, 0, 9.0},
        {"nearest end moved by the given radius along its side", nullptr, 5.0, 0, 14.0},
    };
    for (const Case& c : cases) {
        auto analyser = Make(Line(2, 0, 8, 0), Line(0, 3, 0, 9), nullptr, nullptr, c.radius, c.buildOrigin);
        ASSERT_EQ(S_OK, analyser->SetCreationMode(0, 0, 0));
        if (c.positioning) analyser->SetPositioningPoint(*c.positioning);
        ASSERT_EQ(S_OK, Compute(*analyser)) << c.what;
        EXPECT_NEAR(c.expected, analyser->GetRadius(), 1e-9) << c.what;
        // Both arc ends lie at the same radius from the vertex, whichever source the radius came
        // from.
        ExpectNear(KyrMathPoint2D(c.expected, 0.0), description.GetPoint(1), c.what);
        ExpectNear(KyrMathPoint2D(0.0, c.expected), description.GetPoint(2), c.what);
    }
}

TEST_F(AngleCase, AnchorsAndExtensionLineKinds) {
    struct Case {
        const char* what;
        double radius;
        KyrMathPoint2D anchor1, anchor2;
        int left, right;
    };
    const Case cases[] = {
        {"beyond both lines: nearer ends, kinds kept", 14.0, {8, 0}, {0, 9}, 1, 1},
        {"inside both lines: the start on a tie, kinds 2", 5.0, {2, 0}, {0, 3}, 2, 2},
        {"on the end of line 1: its other end, kind 2", 8.0, {2, 0}, {0, 9}, 2, 2},
    };
    for (const Case& c : cases) {
        // A fresh description, so that the anchors and kinds read below come from this case alone.
        description = KyrAnnDescription();
        auto analyser = Make(Line(2, 0, 8, 0), Line(0, 3, 0, 9), nullptr, nullptr, c.radius, 10);
        ASSERT_EQ(S_OK, analyser->SetCreationMode(0, 0, 0));
        ASSERT_EQ(S_OK, Compute(*analyser)) << c.what;
        ExpectNear(c.anchor1, description.GetPoint(4), c.what);
        ExpectNear(c.anchor2, description.GetPoint(5), c.what);
        ExpectKinds(description, c.left, c.right, c.what);
    }
}

TEST_F(AngleCase, TheTwoAssociativitiesAreCopiedOut) {
    auto analyser = Make(alongX, alongY);
    ASSERT_EQ(S_OK, Compute(*analyser));
    EXPECT_EQ(3, out[0].GetInt(2));
    EXPECT_EQ(4, out[1].GetInt(2));
    // The output array is required: without it the computation fails even though the geometry is
    // good.
    EXPECT_EQ(E_FAIL, analyser->Compute(2, nullptr, description)) << "no associativity output";
}

// Two ways of not being a line: a geometry of another kind, and a line whose ends coincide and so
// has no direction. Both fail with a single report, unlike parallel lines, which fail silently.
TEST_F(AngleCase, GeometriesThatAreNotTwoLinesAreRefusedWithACheck) {
    auto analyser = Make(alongX, KyrAnn2DGeometry(1, {KyrMathPoint2D(1.0, 1.0)}));
    EXPECT_EQ(E_FAIL, Compute(*analyser));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);

    ClearChecks();
    auto point = Make(alongX, Line(1, 1, 1, 1));
    EXPECT_EQ(E_FAIL, Compute(*point)) << "a line reduced to a point";
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
}

// The constructor reports the count of 0 by itself, before any computation. The object can still
// be used afterwards, but its Compute fails even when called with the correct count; a null
// geometry array ends the same way.
TEST_F(AngleCase, ABadCountLeavesAnEmptyAnalyser) {
    const KyrMathPoint2D* none[1] = {nullptr};
    KyrAnnAngLineLine empty(0, geometries, none, associativities, configuration, 0.0, 0);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
    EXPECT_EQ(E_FAIL, empty.Compute(2, out, description));
    KyrAnnAngLineLine missing(2, nullptr, none, associativities, configuration, 0.0, 0);
    EXPECT_EQ(E_FAIL, missing.Compute(2, out, description));
}
// Neither line follows the rule of the nearest end. The arc end (6, 0) is 2 away from (8, 0) and 4
// from (2, 0), and lies inside the segment, so a plain line would anchor at (8, 0) with kind 2.
// The axis anchors at its start and keeps kind 1.
TEST_F(AngleCase, AnAxisAnchorsAtItsStartAndAnInfiniteLineAtItsOrigin) {
    KyrAnnLine2D axis = KyrAnnLine2D::Segment(KyrMathPoint2D(2, 0), KyrMathPoint2D(8, 0), configuration);
    axis.SetAxis(true);
    const KyrAnnLine2D infinite =
        KyrAnnLine2D::Infinite(KyrMathPoint2D(0, 5), KyrMathVector2D(0, 1), configuration);
    auto analyser = Make(KyrAnn2DGeometry(axis), KyrAnn2DGeometry(infinite), nullptr, nullptr, 6.0, 10);
    ASSERT_EQ(S_OK, analyser->SetCreationMode(0, 0, 0));
    ASSERT_EQ(S_OK, Compute(*analyser));
    ExpectNear(KyrMathPoint2D(), description.GetPoint(3), "vertex");
    ExpectNear(KyrMathPoint2D(2, 0), description.GetPoint(4), "the axis' start");
    ExpectNear(KyrMathPoint2D(0, 5), description.GetPoint(5), "the infinite line's origin");
    ExpectKinds(description, 1, 1, "the arc end (6, 0) inside the axis keeps kind 1");
}

// The facing ends are (4, 0) and (6, 0), and the vertex is the same with the change on or off.
// Only the sides differ: with it they run apart, (-1, 0) and (1, 0), and without it both run along
// (1, 0).
TEST_F(AngleCase, AnOddSectorOfCollinearLinesApartTurnsItsSecondSideBackFrom52100) {
    // Collinear lines facing each other across a gap: the vertex is the middle of the gap (5, 0).
    struct Case {
        int on;
        KyrMathVector2D dir1, dir2;
    };
    const Case cases[] = {{1, {-1, 0}, {1, 0}}, {0, {1, 0}, {1, 0}}};
    for (const Case& c : cases) {
        // Created before the analyser and alive until the end of the pass, so both the
        // construction and the computation run under the same setting.
        ScopedEffective change(52100, c.on);
        auto analyser = Make(Line(0, 0, 4, 0), Line(10, 0, 6, 0));
        ASSERT_EQ(S_OK, analyser->SetCreationMode(0, 1, 0));
        ASSERT_EQ(S_OK, Compute(*analyser));
        ExpectNear(KyrMathPoint2D(5, 0), description.GetPoint(3), "vertex");
        KyrMathDirection2D dir1, dir2;
        analyser->GetDirections(dir1, dir2);
        ExpectNear(c.dir1, dir1, c.on ? "first side, 52100" : "first side");
        ExpectNear(c.dir2, dir2, c.on ? "second side, 52100" : "second side");
    }
}

}  // namespace
