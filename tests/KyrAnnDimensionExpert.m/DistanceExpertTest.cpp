// The distance and length expert's own steps on given 2D geometry: its type by selection count, the 2D rules,
// the points of distances and lengths by measuring mode, forced anchors of infinite lines and the offset distance
// between concentric circles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "DistanceProbe.h"
#include "KyrAnnExpDistance.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnSelection.h"
#include "PointExpectations.h"
#include "VelmoraTest.h"

namespace {
// One configuration serves the circles, the arcs, the infinite lines and the experts below, so
// geometry and expert are built under the same version.
const KyrAnnConfiguration configuration(64240, 0, 1.0, 0);

// A closed circle about the origin; the arcs further down use the constructor that takes angles
// instead.
KyrAnn2DGeometry Circle(double radius) {
    return KyrAnn2DGeometry(KyrAnnCircle2D(KyrMathPoint2D(), radius, configuration));
}

// The selections carry only a pick and an info value, with null for view and element, so a test
// has to hand the expert its curves through SetGeometry before it asks for rules or points. The
// order throughout is Make, SetGeometry, SetMode, then Rules2D, Points or Generate.
class DistanceExpert : public VelmoraTest {
protected:
    // An expert on selections picked at the points, with a positioning point.
    std::unique_ptr<DistanceProbe> Make(const std::vector<KyrMathPoint2D>& picks, const KyrMathPoint2D& position,
                                        int info = 0) {
        // The fixture owns the selections and the expert is given raw pointers to them. Each call
        // destroys those of the call before, so a test must finish with one expert before it makes
        // the next.
        selections.clear();
        for (const KyrMathPoint2D& pick : picks)
            selections.push_back(std::make_unique<KyrAnnSelection>(nullptr, nullptr, &pick, info));
        // Room for three selections, one more than a distance takes, so that the refused count can
        // be tested too. The loop below fills the array without a check, so picks may hold at most
        // three points.
        KyrAnnAnnotable* annotables[3] = {nullptr, nullptr, nullptr};
        for (size_t i = 0; i < selections.size(); ++i) annotables[i] = selections[i].get();
        return std::make_unique<DistanceProbe>(KyrMathPlane(), int(picks.size()), annotables, position,
                                               AnnPositioningMode(0), configuration);
    }
    std::vector<std::unique_ptr<KyrAnnSelection>> selections;
};

// The description's mode already tells the type after construction: 2 for a length, 0 for a
// distance. A third selection does not stop the construction; it is Rules2D that turns the count
// down.
TEST_F(DistanceExpert, OneSelectionIsALengthTwoADistanceAndThreeADistanceThatFailsItsRules) {
    const KyrMathPoint2D pick(1.0, 0.0);
    auto length = Make({pick}, KyrMathPoint2D());
    EXPECT_EQ(2, length->Description().GetMode());
    auto distance = Make({pick, pick}, KyrMathPoint2D());
    EXPECT_EQ(0, distance->Description().GetMode());
    auto three = Make({pick, pick, pick}, KyrMathPoint2D());
    EXPECT_EQ(0, three->Description().GetMode());
    // Cleared here so that the single report counted below can only come from Rules2D.
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, three->Rules2D());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
}

// The anchors stay on the measured points while P1 and P2 move to the dimension line through the
// positioning point (5, 8). Along x both take its y, giving (0, 8) and (10, 8), 10 apart; along y
// both take its x, giving (5, 0) and (5, 3), 3 apart.
TEST_F(DistanceExpert, TwoPointsMeasuredAlongXAndY) {
    struct Case {
        int mode;
        KyrMathPoint2D p1, p2;
    };
    const Case cases[] = {{1, {0, 8}, {10, 8}}, {2, {5, 0}, {5, 3}}};
    for (const Case& c : cases) {
        auto expert = Make({KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 3)}, KyrMathPoint2D(5, 8));
        expert->SetGeometry(0, KyrAnn2DGeometry(1, {KyrMathPoint2D(0, 0)}));
        expert->SetGeometry(1, KyrAnn2DGeometry(1, {KyrMathPoint2D(10, 3)}));
        expert->SetMode(c.mode);
        ASSERT_EQ(S_OK, expert->Rules2D());
        ASSERT_EQ(S_OK, expert->Points()) << c.mode;
        ExpectNear(KyrMathPoint2D(0, 0), expert->Description().GetPoint(4), "anchor 1");
        ExpectNear(KyrMathPoint2D(10, 3), expert->Description().GetPoint(5), "anchor 2");
        ExpectNear(c.p1, expert->Description().GetPoint(1), "P1");
        ExpectNear(c.p2, expert->Description().GetPoint(2), "P2");
        ExpectNear(KyrMathPoint2D(5, 8), expert->Positioning(), "positioning point");
    }
}

// The slanted line meets the first one at (-4, 0), so no single distance exists between them and
// the rules fail. The parallel pair is 4 apart wherever it is measured, and passes.
TEST_F(DistanceExpert, InfiniteLinesInModeThree) {
    const KyrAnn2DGeometry along0(KyrAnnLine2D::Infinite(KyrMathPoint2D(0, 0), KyrMathVector2D(1, 0), configuration));
    const KyrAnn2DGeometry along4(KyrAnnLine2D::Infinite(KyrMathPoint2D(0, 4), KyrMathVector2D(1, 0), configuration));
    const KyrAnn2DGeometry slanted(KyrAnnLine2D::Infinite(KyrMathPoint2D(0, 4), KyrMathVector2D(1, 1), configuration));

    auto crossing = Make({KyrMathPoint2D(1, 0), KyrMathPoint2D(2, 6)}, KyrMathPoint2D(3, 2));
    crossing->SetGeometry(0, along0);
    crossing->SetGeometry(1, slanted);
    crossing->SetMode(3);
    EXPECT_EQ(E_FAIL, crossing->Rules2D()) << "crossing infinite lines";

    auto parallel = Make({KyrMathPoint2D(1, 0), KyrMathPoint2D(2, 4)}, KyrMathPoint2D(3, 2));
    parallel->SetGeometry(0, along0);
    parallel->SetGeometry(1, along4);
    parallel->SetMode(3);
    ASSERT_EQ(S_OK, parallel->Rules2D());
    ASSERT_EQ(S_OK, parallel->Points());
    const KyrAnnDescription& description = parallel->Description();
    // An infinite line has no end to anchor on, so the line's origin is taken and the picks (1, 0)
    // and (2, 4) do not show in the anchors.
    ExpectNear(KyrMathPoint2D(0, 0), description.GetPoint(4), "forced anchor: origin of line 1");
    ExpectNear(KyrMathPoint2D(0, 4), description.GetPoint(5), "forced anchor: origin of line 2");
    // P1 and P2 are the positioning point (3, 2) carried square onto each line, hence x = 3 on
    // both.
    ExpectNear(KyrMathPoint2D(3, 0), description.GetPoint(1), "P1 on line 1");
    ExpectNear(KyrMathPoint2D(3, 4), description.GetPoint(2), "P2 on line 2");
    ExpectKinds(description, 2, 2, "the ends lie on the lines");
}

// A horizontal line runs through every x, so its distance to the point along x has no one value.
// The vertical line stands at x = 0 alone, which leaves a distance of 5 to the point (5, 5).
TEST_F(DistanceExpert, ANonVerticalInfiniteLineRefusesMeasuringAlongX) {
    const KyrAnn2DGeometry horizontal(
        KyrAnnLine2D::Infinite(KyrMathPoint2D(0, 0), KyrMathVector2D(1, 0), configuration));
    const KyrAnn2DGeometry vertical(KyrAnnLine2D::Infinite(KyrMathPoint2D(0, 0), KyrMathVector2D(0, 1), configuration));
    const KyrAnn2DGeometry point(1, {KyrMathPoint2D(5, 5)});
    auto refused = Make({KyrMathPoint2D(1, 0), KyrMathPoint2D(5, 5)}, KyrMathPoint2D(3, 2));
    refused->SetGeometry(0, horizontal);
    refused->SetGeometry(1, point);
    refused->SetMode(1);
    EXPECT_EQ(E_FAIL, refused->Rules2D());
    auto taken = Make({KyrMathPoint2D(0, 1), KyrMathPoint2D(5, 5)}, KyrMathPoint2D(3, 2));
    taken->SetGeometry(0, vertical);
    taken->SetGeometry(1, point);
    taken->SetMode(1);
    EXPECT_EQ(S_OK, taken->Rules2D());
}

TEST_F(DistanceExpert, ASegmentLengthByMeasuringMode) {
    // The segment from (0, 0) to (6, 8): 6 along x, 8 along y, 10 along itself, 14/sqrt(2) along (1, 1).
    struct Case {
        int mode;
        double dx, dy, length;
    };
    // The direction matters to mode 4 alone, where (6, 8) projected on (1, 1) gives (6 + 8) /
    // sqrt(2), about 9.9. The other modes are given a zero direction.
    const Case cases[] = {{1, 0, 0, 6.0}, {2, 0, 0, 8.0}, {3, 0, 0, 10.0}, {4, 1, 1, 14.0 / std::sqrt(2.0)}};
    for (const Case& c : cases) {
        auto expert = Make({KyrMathPoint2D(3, 4)}, KyrMathPoint2D(3, 12));
        expert->SetGeometry(0, KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(6, 8)}));
        expert->SetMode(c.mode, c.dx, c.dy);
        ASSERT_EQ(S_OK, expert->Rules2D());
        ASSERT_EQ(S_OK, expert->Points()) << c.mode;
        const KyrAnnDescription& description = expert->Description();
        // The length is read between the ends of the dimension line, while the anchors checked
        // below remain the segment's own ends in every mode.
        EXPECT_NEAR(c.length, description.GetPoint(1).DistanceTo(description.GetPoint(2)), 1e-9) << c.mode;
        ExpectNear(KyrMathPoint2D(0, 0), description.GetPoint(4), "start");
        ExpectNear(KyrMathPoint2D(6, 8), description.GetPoint(5), "end");
    }
}

TEST_F(DistanceExpert, ConcentricCirclesGiveAnOffsetDistanceOnTheSideOfThePick) {
    // Closed circles keep measuring along (1, 0) in mode 3 too.
    struct Case {
        int mode;
        KyrMathPoint2D pick;
        int code;
        KyrMathPoint2D a1, a2;
    };
    // The sign of the pick's x chooses the side: 11 gives the anchors at +10 and +20 with code 9,
    // -12 gives -10 and -20 with code 8. In mode 3 the pick (-12, 1) lies a little off the x axis,
    // yet the anchors stay on it.
    const Case cases[] = {{1, {11, 1}, 9, {10, 0}, {20, 0}},
                          {1, {-12, 1}, 8, {-10, 0}, {-20, 0}},
                          {3, {-12, 1}, 8, {-10, 0}, {-20, 0}}};
    for (const Case& c : cases) {
        auto expert = Make({c.pick, c.pick}, KyrMathPoint2D(15, 5));
        expert->SetGeometry(0, Circle(10.0));
        expert->SetGeometry(1, Circle(20.0));
        expert->SetMode(c.mode);
        ASSERT_EQ(S_OK, expert->Points());
        const KyrAnnDescription& description = expert->Description();
        // Points itself changes the description from mode 0, a plain distance, to mode 1, the
        // offset distance.
        EXPECT_EQ(1, description.GetMode());
        EXPECT_EQ(c.code, expert->Code(0));
        EXPECT_EQ(c.code, expert->Code(1));
        ExpectNear(c.a1, description.GetPoint(4), "anchor 1");
        ExpectNear(c.a2, description.GetPoint(5), "anchor 2");
        ExpectNear(KyrMathPoint2D(c.a1.GetX(), 5), description.GetPoint(1), "P1 across from the positioning point");
        ExpectNear(KyrMathPoint2D(c.a2.GetX(), 5), description.GetPoint(2), "P2 across from the positioning point");
    }
}

TEST_F(DistanceExpert, ConcentricArcsMissedAlongXAreRetriedTheOtherWay) {
    // The left halves of circles of radii 10 and 20: along (1, 0) the points (10, 0), (20, 0) miss them.
    const KyrMathPoint2D pick(0, 10);
    // The pick has x = 0 and so favours neither side. A pick on the left could lead straight to
    // (-1, 0), and the second try would not be exercised.
    auto expert = Make({pick, pick}, KyrMathPoint2D(-15, 5));
    // A quarter turn. Each arc starts at 90 degrees and sweeps twice that, 180 degrees, so it ends
    // at 270 and covers the left half.
    const double half = std::acos(-1.0) / 2.0;
    expert->SetGeometry(0, KyrAnn2DGeometry(KyrAnnCircle2D(KyrMathPoint2D(), 10.0, half, 2 * half, configuration)));
    expert->SetGeometry(1, KyrAnn2DGeometry(KyrAnnCircle2D(KyrMathPoint2D(), 20.0, half, 2 * half, configuration)));
    expert->SetMode(1);
    ASSERT_EQ(S_OK, expert->Points());
    ExpectNear(KyrMathPoint2D(-10, 0), expert->Description().GetPoint(4), "anchor 1 along (-1, 0)");
    ExpectNear(KyrMathPoint2D(-20, 0), expert->Description().GetPoint(5), "anchor 2 along (-1, 0)");
}

// Equal radii would leave an offset of 0, so the description has to keep mode 0.
TEST_F(DistanceExpert, ConcentricCirclesOfEqualRadiiAreNoOffsetDistance) {
    auto expert = Make({KyrMathPoint2D(10, 0), KyrMathPoint2D(10, 0)}, KyrMathPoint2D(15, 5));
    expert->SetGeometry(0, Circle(10.0));
    expert->SetGeometry(1, Circle(10.0));
    expert->SetMode(1);
    // The result is left unchecked on purpose of scope: this test settles the mode alone.
    expert->Points();
    EXPECT_EQ(0, expert->Description().GetMode());
}
TEST_F(DistanceExpert, APointToACircleByItsRimOrItsCentre) {
    // The circle of radius 10 about the origin picked near (10, 0), and the point (30, 0); info 1 means the
    // centre.
    struct Case {
        int info;
        KyrMathPoint2D anchor;
        int code;
    };
    // Measured along x, the rim anchor is (10, 0), on the side of the pick and not at the pick's
    // own height; the distance to the point is then 20. From the centre it is 30, and the code
    // changes from 9 to 7.
    const Case cases[] = {{0, {10, 0}, 9}, {2, {10, 0}, 9}, {1, {0, 0}, 7}};
    for (const Case& c : cases) {
        auto expert = Make({KyrMathPoint2D(9.9, 1), KyrMathPoint2D(30, 0)}, KyrMathPoint2D(15, 8), c.info);
        expert->SetGeometry(0, Circle(10.0));
        expert->SetGeometry(1, KyrAnn2DGeometry(1, {KyrMathPoint2D(30, 0)}));
        expert->SetMode(1);
        ASSERT_EQ(S_OK, expert->Rules2D());
        ASSERT_EQ(S_OK, expert->Points()) << c.info;
        const KyrAnnDescription& description = expert->Description();
        EXPECT_EQ(0, description.GetMode());
        ExpectNear(c.anchor, description.GetPoint(4), "anchor on the circle");
        EXPECT_EQ(c.code, expert->Code(0)) << c.info;
        ExpectNear(KyrMathPoint2D(30, 0), description.GetPoint(5), "the point");
        ExpectNear(KyrMathPoint2D(c.anchor.GetX(), 8), description.GetPoint(1), "P1");
        ExpectNear(KyrMathPoint2D(30, 8), description.GetPoint(2), "P2");
    }
}

TEST_F(DistanceExpert, APartialLengthKeepsTheEndNearerThePickAndTheStartOnATie) {
    struct Case {
        const char* what;
        KyrMathPoint2D pick;
        std::vector<KyrMathPoint2D> limits;
        KyrMathPoint2D start, end;
        int code;
    };
    // The pick is compared with the segment's ends, not with the limiting point. At (5, 0) it is 5
    // from both ends, so the start wins and (0, 0)-(4, 0) is kept, although the pick itself lies
    // beyond the limit. At (8, 0) the end is 2 away against 8. With two limits the pick plays no
    // part.
    const Case cases[] = {
        {"picked at the middle: the start", {5, 0}, {{4, 0}}, {0, 0}, {4, 0}, 0},
        {"picked near the end: the end", {8, 0}, {{4, 0}}, {4, 0}, {10, 0}, 1},
        {"two limiting points", {8, 0}, {{2, 0}, {7, 0}}, {2, 0}, {7, 0}, 4},
    };
    for (const Case& c : cases) {
        auto expert = Make({c.pick}, KyrMathPoint2D(5, 5));
        expert->SetGeometry(0, KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)}));
        expert->SetMode(1);
        // The null arguments are the 3D positions, which a length in the view does not need; a
        // null second point means there is one limit.
        const KyrAnnLimitingPoints limits(&c.limits[0], nullptr, c.limits.size() > 1 ? &c.limits[1] : nullptr,
                                          nullptr);
        expert->SetLimitingPoints(&limits);
        ASSERT_EQ(S_OK, expert->Generate()) << c.what;
        const KyrAnnLine2D* line = expert->Geometry(0).AsLine();
        ASSERT_TRUE(line) << c.what;
        ExpectNear(c.start, line->GetStart(), c.what);
        ExpectNear(c.end, line->GetEnd(), c.what);
        EXPECT_EQ(c.code, expert->Code(0)) << c.what;
    }
}

TEST_F(DistanceExpert, APartialLengthOnACircleIsRefused) {
    auto expert = Make({KyrMathPoint2D(10, 0)}, KyrMathPoint2D(5, 5));
    expert->SetGeometry(0, Circle(10.0));
    // The limit lies on the circle, so the refusal comes from the kind of curve and not from a
    // point off it.
    const KyrMathPoint2D limit(0, 10);
    const KyrAnnLimitingPoints limits(&limit, nullptr, nullptr, nullptr);
    expert->SetLimitingPoints(&limits);
    EXPECT_EQ(E_FAIL, expert->Generate());
}

TEST_F(DistanceExpert, ASlantedDistanceTakesTheEndsAcrossTheExtensionLinesNearestThePositioningPoint) {
    // Two segments along (1, 1); picked at the end of the first and the start of the second, the anchors (4, 4)
    // and (10, 0) do not lie across the vertical extension lines: of the pairs (0, 0)-(10, 0) and (4, 4)-(14, 4)
    // the second has its first anchor nearer to the positioning point.
    struct Case {
        KyrMathPoint2D position;
        KyrMathPoint2D p4, p5;
        int code;
    };
    // From (5, 6) the anchor (4, 4) is about 2.2 away and (0, 0) about 7.8, so the pair of ends is
    // taken, code 1. From (1, -2) it is (0, 0) at about 2.2 against 6.7, so the pair of starts is
    // taken, code 0.
    const Case cases[] = {{{5, 6}, {4, 4}, {14, 4}, 1}, {{1, -2}, {0, 0}, {10, 0}, 0}};
    for (const Case& c : cases) {
        auto expert = Make({KyrMathPoint2D(3.9, 3.8), KyrMathPoint2D(10.2, 0.1)}, c.position);
        expert->SetGeometry(0, KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(4, 4)}));
        expert->SetGeometry(1, KyrAnn2DGeometry(2, {KyrMathPoint2D(10, 0), KyrMathPoint2D(14, 4)}));
        expert->SetMode(1);
        // The slant has to be set before Points, which chooses the anchors with it.
        expert->SetAngle(30.0);
        ASSERT_EQ(S_OK, expert->Points());
        const KyrAnnDescription& description = expert->Description();
        ExpectNear(c.p4, description.GetPoint(4), "anchor 1");
        ExpectNear(c.p5, description.GetPoint(5), "anchor 2");
        EXPECT_EQ(c.code, expert->Code(0));
        EXPECT_EQ(c.code, expert->Code(1));
        // Both pairs are 10 apart along x; the anchors nearest the picks, (4, 4) and (10, 0),
        // would have given 6.
        EXPECT_NEAR(10.0, description.GetPoint(1).DistanceTo(description.GetPoint(2)), 1e-9);
    }
}

}  // namespace
