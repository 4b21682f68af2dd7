// The diameter and radius analysers: points by measuring mode, arcs, the opposite point of a radius, local
// circles of other curves and the kept parameter of the position.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KyrAnnCircleDiameter.h"
#include "KyrAnnRadiusCurve.h"
#include "KyrMathConstants.h"
#include "KyrMathDirection2D.h"
#include "PointExpectations.h"
#include "VelmoraTest.h"

namespace {
const KyrAnnConfiguration configuration(64240, 0, 1.0, 0);

// Angles run from the positive x axis about the centre, so OnCircle({5, 2}, 4, 90) is (5, 6).
// Negative angles work as well, which the arc from -30 to 60 degrees uses.
KyrMathPoint2D OnCircle(const KyrMathPoint2D& centre, double radius, double degrees) {
    const double a = degrees * KyrPI / 180.0;
    return centre + KyrMathVector2D(radius * std::cos(a), radius * std::sin(a));
}

// A full circle.
KyrAnn2DGeometry Circle(const KyrMathPoint2D& centre, double radius) {
    // The radius is not stored as a number: it is the distance from the first point, the centre,
    // to the second. The closed flag and the absence of a third point set this apart from an arc.
    KyrAnn2DGeometry circle(3, {centre, OnCircle(centre, radius, 0.0)});
    circle.SetClosed(true);
    return circle;
}

// An arc counter-clockwise from one angle to the other (degrees).
KyrAnn2DGeometry Arc(const KyrMathPoint2D& centre, double radius, double from, double to) {
    // Centre, start, end, in that order. Swapping the last two would describe the complementary
    // arc and change which points count as lying on it.
    return KyrAnn2DGeometry(3, {centre, OnCircle(centre, radius, from), OnCircle(centre, radius, to)});
}

class CircleCase : public VelmoraTest {
protected:
    // Each call overwrites the one-element arrays handed to the previous analyser, so the tests
    // finish Compute on one analyser before making the next. The given point is kept as a bare
    // pointer and must outlive its use; leaving it out resets the slot to null, so no pick carries
    // over from an earlier call.
    template <typename Analyser>
    std::unique_ptr<Analyser> Make(const KyrAnn2DGeometry& geometry, const KyrMathPoint2D* given = nullptr) {
        geometries[0] = geometry;
        points[0] = given;
        // The 7 is a marker: the full circle test looks for it in out[0] to see that the input
        // record reaches the output.
        associativities[0].SetInt(2, 7);
        return std::make_unique<Analyser>(1, geometries, points, associativities, configuration);
    }

    KyrAnn2DGeometry geometries[1];
    const KyrMathPoint2D* points[1] = {nullptr};
    KyrAnnAssociativity associativities[1];
    KyrAnnAssociativity out[1];
    KyrAnnDescription description;
};

// With radius 4 the axis points are (1, 2), (9, 2), (5, -2) and (5, 6). The unequal, non-zero
// coordinates make a swapped axis or a forgotten centre show up in the results.
const KyrMathPoint2D centre(5.0, 2.0);

TEST_F(CircleCase, AFullCircleDiameterByMeasuringMode) {
    struct Case {
        int mode;
        KyrMathVector2D direction;
        KyrMathPoint2D point1, point2;
    };
    const KyrMathPoint2D pick(5.0, 6.0);
    // Point 1 is the centre minus 4 times the unit direction and point 2 the centre plus it. In
    // mode 4 the direction (-3, 0) counts as (-1, 0), so point 1 is (9, 2) and point 2 is (1, 2):
    // the length is ignored but the sense is kept.
    const Case cases[] = {
        {1, {}, {1, 2}, {9, 2}},
        {2, {}, {5, -2}, {5, 6}},
        {3, {}, {5, -2}, {5, 6}},  // towards the given point
        {4, {-3, 0}, {9, 2}, {1, 2}},
        {5, {}, {5, -2}, {5, 6}},
    };
    for (const Case& c : cases) {
        // The description belongs to the fixture, so without this reset a point left by the
        // previous case could satisfy the checks.
        description = KyrAnnDescription();
        auto analyser = Make<KyrAnnCircleDiameter>(Circle(centre, 4.0), &pick);
        analyser->SetMeasuringMode(c.mode, c.mode, c.direction);
        ASSERT_EQ(S_OK, analyser->Compute(1, out, description)) << c.mode;
        EXPECT_EQ(9, description.GetMode());
        ExpectNear(c.point1, description.GetPoint(1), "point 1");
        ExpectNear(c.point2, description.GetPoint(2), "point 2");
        ExpectNear(c.point1, description.GetPoint(4), "anchor 1 of a full circle");
        ExpectNear(c.point2, description.GetPoint(5), "anchor 2 of a full circle");
        ExpectNear(centre, description.GetPoint(6), "point 6");
        ExpectNear(centre, description.GetPoint(7), "point 7");
        ExpectKinds(description, 2, 2, "full circle");
        EXPECT_EQ(7, out[0].GetInt(2));
    }
}

TEST_F(CircleCase, ADiameterWithoutAUsableModeIsRefused) {
    auto analyser = Make<KyrAnnCircleDiameter>(Circle(centre, 4.0));
    // Modes 1 to 5 are accepted on this same circle in the test above; 6 is the first value past
    // them.
    analyser->SetMeasuringMode(6, 6, KyrMathVector2D());
    EXPECT_EQ(E_FAIL, analyser->Compute(1, out, description));
    auto line = Make<KyrAnnCircleDiameter>(KyrAnn2DGeometry(2, {KyrMathPoint2D(), KyrMathPoint2D(1.0, 0.0)}));
    EXPECT_EQ(E_FAIL, line->Compute(1, out, description)) << "not a circle";
    EXPECT_EQ(E_FAIL, Make<KyrAnnCircleDiameter>(Circle(centre, 4.0))->Compute(1, nullptr, description));
}

TEST_F(CircleCase, AnArcDiameterAnchorsOnItsEndsAndMarksThePointsOnIt) {
    // The upper half of the circle, from 0 to 180 degrees; measured along (1, 0) both points are its ends,
    // along (0, 1) only the upper point lies on it.
    struct Case {
        int mode;
        KyrMathPoint2D anchor1, anchor2;
        // 2 where the measured point lies on the arc, 1 where it does not.
        int left, right;
    };
    // In mode 2 the points (5, -2) and (5, 6) are each equally far from both ends of the arc, so
    // this row also fixes how the tie falls: point 1 takes the start (9, 2) and point 2 the end
    // (1, 2).
    const Case cases[] = {
        {1, {1, 2}, {9, 2}, 2, 2},
        {2, {9, 2}, {1, 2}, 1, 2},
    };
    for (const Case& c : cases) {
        description = KyrAnnDescription();
        auto analyser = Make<KyrAnnCircleDiameter>(Arc(centre, 4.0, 0.0, 180.0));
        analyser->SetMeasuringMode(c.mode, c.mode, KyrMathVector2D());
        ASSERT_EQ(S_OK, analyser->Compute(1, out, description));
        ExpectNear(c.anchor1, description.GetPoint(4), "anchor 1");
        ExpectNear(c.anchor2, description.GetPoint(5), "anchor 2");
        ExpectKinds(description, c.left, c.right, "arc");
    }
}

TEST_F(CircleCase, TheDiameterKeepsTheParameterOfItsPositionAndReusesItInPositioningModeFour) {
    const KyrMathPoint2D pick = OnCircle(centre, 4.0, 90.0);
    auto analyser = Make<KyrAnnCircleDiameter>(Circle(centre, 4.0), &pick);
    analyser->SetMeasuringMode(3, 3, KyrMathVector2D());
    ASSERT_EQ(S_OK, analyser->Compute(1, out, description));
    double parameter = -1.0;
    analyser->GetParameter(parameter);
    // The parameter is an arc length, not an angle: radius 4 times a quarter turn of pi/2 gives 2
    // pi.
    EXPECT_NEAR(2.0 * KyrPI, parameter, 1e-9) << "a quarter of the circumference";

    auto again = Make<KyrAnnCircleDiameter>(Circle(centre, 4.0));
    double none = -1.0;
    again->GetParameter(none);
    EXPECT_EQ(0.0, none);
    // No point is given here, so the parameter alone must supply the position: 2 pi divided by
    // radius 4 is 90 degrees, which leads back to (5, 6).
    again->SetParameter(parameter);
    again->SetPositioningMode(4);
    again->SetMeasuringMode(3, 3, KyrMathVector2D());
    ASSERT_EQ(S_OK, again->Compute(1, out, description));
    ExpectNear(OnCircle(centre, 4.0, 90.0), description.GetPoint(2), "from the kept parameter");
}

TEST_F(CircleCase, ARadiusOnACircleByMeasuringMode) {
    struct Case {
        int mode;
        KyrMathVector2D direction;
        KyrMathPoint2D q;
    };
    const KyrMathPoint2D pick(2.0, 6.0);
    // From the centre the pick lies along (-3, 4), at distance 5 and so off the circle. Mode 1
    // reverses because (1, 0) has the negative product -3 with it, and mode 4 because (0, -1)
    // gives -4; mode 2 gives +4 and stays. Mode 3 scales the pick's direction to the radius,
    // ending at (2.6, 5.2).
    const Case cases[] = {
        {1, {}, {1, 2}},          // (1, 0) reversed towards the pick
        {2, {}, {5, 6}},
        {3, {}, centre + KyrMathDirection2D(-3.0, 4.0) * 4.0},
        {4, {0, -1}, {5, 6}},  // reversed towards the pick
    };
    for (const Case& c : cases) {
        description = KyrAnnDescription();
        auto analyser = Make<KyrAnnRadiusCurve>(Circle(centre, 4.0), &pick);
        analyser->SetMeasuringMode(c.mode, c.mode, c.direction);
        ASSERT_EQ(S_OK, analyser->Compute(1, out, description)) << c.mode;
        ExpectNear(centre, description.GetPoint(1), "centre");
        ExpectNear(c.q, description.GetPoint(2), "radius point");
        ExpectNear(c.q, description.GetPoint(5), "anchor");
        ExpectKinds(description, 2, 2, "full circle");
    }
}

TEST_F(CircleCase, ARadiusPointingAwayFromItsArcTakesTheOppositePoint) {
    // The arc from 160 to 210 degrees, picked on the right: along (1, 0) the radius point C + (4, 0) misses it
    // and the opposite point lies on it, nearer to its ends.
    const KyrMathPoint2D pick(9.0, 3.0);
    // The pick lies on the positive side of (1, 0), so it causes no reversal; the change to (1, 2)
    // comes from the arc alone. That point sits at 180 degrees, 20 from the start and 30 from the
    // end, hence the start as anchor.
    auto analyser = Make<KyrAnnRadiusCurve>(Arc(centre, 4.0, 160.0, 210.0), &pick);
    analyser->SetMeasuringMode(1, 1, KyrMathVector2D());
    ASSERT_EQ(S_OK, analyser->Compute(1, out, description));
    ExpectNear(KyrMathPoint2D(1.0, 2.0), description.GetPoint(2), "the opposite point");
    ExpectNear(OnCircle(centre, 4.0, 160.0), description.GetPoint(5), "the start, strictly nearer");
    ExpectKinds(description, 1, 1, "the radius point was not on the arc");
    double parameter = 0.0;
    analyser->GetParameter(parameter);
    EXPECT_NEAR(20.0 * KyrPI / 180.0 * 4.0, parameter, 1e-9) << "the opposite point's arc length from the start";

    description = KyrAnnDescription();
    // The radius point at 0 degrees is inside this arc, 30 degrees from the start and 60 from the
    // end, so nothing is swapped.
    auto onArc = Make<KyrAnnRadiusCurve>(Arc(centre, 4.0, -30.0, 60.0));
    onArc->SetMeasuringMode(1, 1, KyrMathVector2D());
    ASSERT_EQ(S_OK, onArc->Compute(1, out, description));
    ExpectNear(KyrMathPoint2D(9.0, 2.0), description.GetPoint(2), "on the arc");
    ExpectNear(OnCircle(centre, 4.0, -30.0), description.GetPoint(5), "the start, strictly nearer");
    ExpectKinds(description, 2, 2, "on the arc");
    double none = -1.0;
    onArc->GetParameter(none);
    EXPECT_EQ(0.0, none) << "no position given, no parameter kept";
}

TEST_F(CircleCase, ARadiusOnACurveWithoutLocalCircleFailsButKeepsTheParameter) {
    const KyrMathPoint2D pick(1.0, 0.0);
    // Points in line: the curve has no local circle.
    auto analyser = Make<KyrAnnRadiusCurve>(
        KyrAnn2DGeometry(5, {KyrMathPoint2D(), KyrMathPoint2D(2.0, 0.0), KyrMathPoint2D(4.0, 0.0)}), &pick);
    // The seed differs from the expected 1.0, so the value read back must have been written by
    // Compute. It is the distance of the pick (1, 0) from the curve's start, and it has to be
    // stored before the failure is returned.
    analyser->SetParameter(-1.0);
    EXPECT_EQ(E_FAIL, analyser->Compute(1, out, description));
    double parameter = 0.0;
    analyser->GetParameter(parameter);
    EXPECT_NEAR(1.0, parameter, 1e-9);
}

TEST_F(CircleCase, ARadiusOnAnotherKindIsRefused) {
    auto analyser = Make<KyrAnnRadiusCurve>(KyrAnn2DGeometry(1, {KyrMathPoint2D()}));
    EXPECT_EQ(E_FAIL, analyser->Compute(1, out, description));
}

TEST_F(CircleCase, ABadCountLeavesEmptyAnalysers) {
    const KyrMathPoint2D* none[1] = {nullptr};
    KyrAnnRadiusCurve radius(0, geometries, none, associativities, configuration);
    KyrAnnCircleDiameter diameter(-2, geometries, none, associativities, configuration);
    // One check for each constructor, for the zero count and the negative one alike. The objects
    // still exist afterwards, and Compute on them must return E_FAIL.
    EXPECT_EQ(2u, Checks().size());
    EXPECT_EQ(E_FAIL, radius.Compute(1, out, description));
    EXPECT_EQ(E_FAIL, diameter.Compute(1, out, description));
}
}  // namespace
