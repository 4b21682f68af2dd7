// The annotation modeler's curve services on p-curves of the geometric modeler: translation, offset, copy,
// length and relimitation make or change real curves of the factory, counted by the container.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KyrAnnCurvesServices.h"
#include "KyrGeoFactory.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "../KyrDrwDimension.m/SupportPlaneFixture.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double Eps = 1.0e-9;

class AnnCurvesServicesTest : public SupportPlaneTest {
protected:
    // A failed ASSERT in here leaves only this helper, and the calling test goes on. The ends are
    // compared in order, so a curve running the other way fails.
    static void ExpectEnds(KyrPCurve* curve, const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        ASSERT_NE(nullptr, curve);
        KyrMathPoint2D s, e;
        ASSERT_EQ(S_OK, curve->GetEndPoints(s, e));
        EXPECT_NEAR(start.GetX(), s.GetX(), Eps);
        EXPECT_NEAR(start.GetY(), s.GetY(), Eps);
        EXPECT_NEAR(end.GetX(), e.GetX(), Eps);
        EXPECT_NEAR(end.GetY(), e.GetY(), Eps);
    }
};

TEST_F(AnnCurvesServicesTest, ATranslationMakesAMovedCopyAndLeavesTheCurve) {
    KyrPCircle* arc = Circle(1.0, 2.0, 3.0, 0.0, Pi / 2.0);
    // Taken after the arc is made, so the difference of 1 below is the moved copy alone.
    const int before = factory->GetCreatedCount();
    KyrPCurve* moved = nullptr;
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::PCurveTranslate(factory, arc, {4.0, 4.0}, {1.0, 8.0}, 0.0, moved));
    EXPECT_EQ(before + 1, factory->GetCreatedCount());
    EXPECT_TRUE(moved->IsAKindOf("KyrPCircle"));
    // (3, 4) added to the arc from (4, 2) to (1, 5).
    ExpectEnds(moved, {1.0, 6.0}, {-2.0, 9.0});
    ExpectEnds(arc, {4.0, 2.0}, {1.0, 5.0});
    EXPECT_EQ(plane, moved->GetSurface());

    KyrPLine* line = Line(0.0, 0.0, 2.0, 0.0);
    // The 7.0 in place of 0.0 does not alter the move, which is still the second point less the
    // first, (0, -1.5).
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::PCurveTranslate(factory, line, {0.0, 0.0}, {0.0, -1.5}, 7.0, moved));
    ExpectEnds(moved, {0.0, -1.5}, {2.0, -1.5});

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::PCurveTranslate(nullptr, line, {}, {1, 1}, 0.0, moved));
    // moved still pointed to the line's copy before this call, so the null shows that a refusal
    // clears the result.
    EXPECT_EQ(nullptr, moved);
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::PCurveTranslate(factory, nullptr, {}, {1, 1}, 0.0, moved));
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::PCurveTranslate(factory, line, {nan, 0.0}, {1, 1}, 0.0, moved));
}

// Offsets go to the right of the curve's sense: a line sideways, a counter-clockwise circle outwards.
TEST_F(AnnCurvesServicesTest, AnOffsetMovesALineSidewaysAndChangesACirclesRadius) {
    // On the circle of radius 2 the distance adds to the radius: 2 + 1 = 3 and 2 - 1.5 = 0.5 are
    // made, while 2 - 2 = 0 and 2 - 5 = -3 are refused. made tells which outcome a row expects;
    // start and end count only when it is true.
    struct Case {
        const char* what;
        bool circle;
        double distance;
        bool made;
        KyrMathPoint2D start, end;
    } cases[] = {
        {"a line to its right", false, 2.0, true, {0.0, -2.0}, {4.0, -2.0}},
        {"a line to its left", false, -1.0, true, {0.0, 1.0}, {4.0, 1.0}},
        {"a circle outwards", true, 1.0, true, {3.0, 0.0}, {0.0, 3.0}},
        {"a circle inwards", true, -1.5, true, {0.5, 0.0}, {0.0, 0.5}},
        {"a circle to a radius of 0", true, -2.0, false, {}, {}},
        {"a circle beyond its centre", true, -5.0, false, {}, {}},
        {"a distance that is not finite", false, std::numeric_limits<double>::infinity(), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The casts give both branches one type, as pointers to a circle and to a line do not
        // convert to each other.
        KyrPCurve* curve = c.circle ? static_cast<KyrPCurve*>(Circle(0.0, 0.0, 2.0, 0.0, Pi / 2.0))
                                    : static_cast<KyrPCurve*>(Line(0.0, 0.0, 4.0, 0.0));
        // Counted once the source curve exists, so that a refusal which leaves a half-made curve
        // in the factory shows up.
        const int objects = factory->GetObjectCount();
        // Starts out non-null so that the null expected after a refusal must have been written by
        // the call.
        KyrPCurve* offset = curve;
        HRESULT status = KyrAnnCurvesServices::PCurveOffset(factory, curve, c.distance, offset);
        if (!c.made) {
            EXPECT_EQ(E_FAIL, status);
            EXPECT_EQ(nullptr, offset);
            EXPECT_EQ(objects, factory->GetObjectCount());
            continue;
        }
        ASSERT_EQ(S_OK, status);
        ExpectEnds(offset, c.start, c.end);
    }
    KyrPCurve* none = nullptr;
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::PCurveOffset(factory, nullptr, 1.0, none));
}

TEST_F(AnnCurvesServicesTest, ACopyAndTheLengthFollowTheLimits) {
    KyrPLine* line = Line(1.0, 1.0, 4.0, 5.0);
    // The line is 5 long and its parameters are distances from (1, 1), so these limits cut 1 off
    // both ends. A copy that lost them would measure 5 instead of the 3 expected below.
    KyrCrvLimits limits(KyrCrvParam(1.0), KyrCrvParam(4.0));
    line->SetLimits(limits);
    KyrPCurve* copy = nullptr;
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::CloneTheCurve(factory, line, copy));
    EXPECT_NE(static_cast<KyrPCurve*>(line), copy);
    EXPECT_TRUE(copy->IsAKindOf("KyrPLine"));
    // Direction (0.6, 0.8): parameters 1 and 4 from (1, 1).
    ExpectEnds(copy, {1.6, 1.8}, {3.4, 4.2});
    double length = 0.0;
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::GetLength(copy, length));
    EXPECT_NEAR(3.0, length, Eps);
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::GetLength(Circle(0.0, 0.0, 2.0, 0.0, Pi), length));
    EXPECT_NEAR(2.0 * Pi, length, Eps);
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::GetLength(nullptr, length));
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::CloneTheCurve(nullptr, line, copy));
}

TEST_F(AnnCurvesServicesTest, MaximalLimitsSpanALinesSupportAndOneTurnOfACircle) {
    KyrPLine* line = Line(0.0, 0.0, 1.0, 0.0);
    KyrCrvLimits limits;
    line->GetMaxLimits(limits);
    EXPECT_EQ(-KyrPLine::MaxExtent, limits.GetLow().GetParam());
    EXPECT_EQ(KyrPLine::MaxExtent, limits.GetHigh().GetParam());
    KyrPCircle* arc = Circle(0.0, 0.0, 2.0, Pi / 4.0, Pi / 2.0);
    arc->GetMaxLimits(limits);
    // A circle's parameter is the length along it, angle times radius: the start at Pi / 4 on
    // radius 2 is Pi / 2, and one turn adds 4 Pi. The maximal limits begin at the arc's own start,
    // not at angle 0.
    EXPECT_NEAR(Pi / 2.0, limits.GetLow().GetParam(), Eps);
    EXPECT_NEAR(Pi / 2.0 + 4.0 * Pi, limits.GetHigh().GetParam(), Eps);
    // Asking for the maximal limits must leave the arc's own limits alone.
    EXPECT_NEAR(Pi / 4.0, arc->GetStartAngle(), Eps);
    EXPECT_NEAR(Pi / 2.0, arc->GetEndAngle(), Eps);
}

TEST_F(AnnCurvesServicesTest, RelimitationTakesTheFeetOfThePoints) {
    // A line: lower to higher parameter, within its limits in mode 1 only.
    KyrPLine* line = Line(0.0, 0.0, 10.0, 0.0);
    // The feet are at 7 and 2 and mode 1 puts them in rising order. The calls that follow work on
    // the line as the previous one left it, so their order matters.
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::RelimitCurve(line, {7.0, 3.0}, {2.0, -1.0}, 1));
    ExpectEnds(line, {2.0, 0.0}, {7.0, 0.0});
    // The foot at -3 lies before the present start at 2 and is held there, while 4 is inside and
    // becomes the end.
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::RelimitCurve(line, {-3.0, 0.0}, {4.0, 0.0}, 1));
    ExpectEnds(line, {2.0, 0.0}, {4.0, 0.0});
    // Mode 2 may lengthen the line: -3 and 12 lie outside its present limits and also outside the
    // 0 to 10 it was made with.
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::RelimitCurve(line, {-3.0, 0.0}, {12.0, 0.0}, 2));
    ExpectEnds(line, {-3.0, 0.0}, {12.0, 0.0});

    // A whole circle: mode 1 the shorter arc between the feet, mode 2 from the first to the second.
    KyrPCircle* circle = Circle(0.0, 0.0, 1.0, 0.0, 2.0 * Pi);
    // The feet are at angles Pi / 2 and 0. The shorter way between them is the quarter from 0 to
    // Pi / 2, so the order of the points is not followed here.
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::RelimitCurve(circle, {0.0, 5.0}, {5.0, 0.0}, 1));
    ExpectEnds(circle, {1.0, 0.0}, {0.0, 1.0});
    // A new whole circle is needed, since the first one is now only a quarter. From Pi / 2 on to 2
    // Pi leaves three quarters, 1.5 Pi long on radius 1.
    KyrPCircle* other = Circle(0.0, 0.0, 1.0, 0.0, 2.0 * Pi);
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::RelimitCurve(other, {0.0, 5.0}, {5.0, 0.0}, 2));
    ExpectEnds(other, {0.0, 1.0}, {1.0, 0.0});
    EXPECT_NEAR(1.5 * Pi, other->GetLength(), Eps);

    KyrCrvLimits kept;
    line->GetLimits(kept);
    // Both points have their foot at parameter 1, which would leave a line of no length: that is a
    // failure, while an unknown mode or a NaN is an invalid argument.
    EXPECT_EQ(E_FAIL, KyrAnnCurvesServices::RelimitCurve(line, {1.0, 1.0}, {1.0, -1.0}, 2));
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::RelimitCurve(line, {1.0, 1.0}, {3.0, 0.0}, 3));
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::RelimitCurve(line, {std::nan(""), 1.0}, {3.0, 0.0}, 1));
    KyrCrvLimits after;
    line->GetLimits(after);
    // Compared exactly: after the three refusals the limits must be the very same numbers.
    EXPECT_EQ(kept.GetLow().GetParam(), after.GetLow().GetParam());
    EXPECT_EQ(kept.GetHigh().GetParam(), after.GetHigh().GetParam());
}

// A p-curve seen as a 2D curve is moved in place; the sketcher's curves are not.
TEST_F(AnnCurvesServicesTest, AnInPlaceTranslationMovesAPCurve) {
    KyrPLine* line = Line(0.0, 0.0, 2.0, 0.0);
    IDMCurve2D_var curve(static_cast<KyrBaseUnknown*>(static_cast<KyrGkxObject*>(line)));
    ASSERT_TRUE(curve);
    ASSERT_EQ(S_OK, KyrAnnCurvesServices::PCurveTranslate(curve.get(), KyrMathVector2D(1.0, 2.0)));
    ExpectEnds(line, {1.0, 2.0}, {3.0, 2.0});
    // Counts the one move made above, so entries left by an earlier test would break it.
    ASSERT_EQ(1u, KyrAnnCurvesServices::Translations().size());
    EXPECT_EQ(E_INVALIDARG, KyrAnnCurvesServices::PCurveTranslate(curve.get(), KyrMathVector2D(std::nan(""), 0.0)));
    ExpectEnds(line, {1.0, 2.0}, {3.0, 2.0});
}

TEST_F(AnnCurvesServicesTest, TheFactoryCountsWhatItMakesAndRemoves) {
    const int made = factory->GetCreatedCount(), removed = factory->GetRemovedCount();
    KyrPLine* line = Line(0.0, 0.0, 1.0, 0.0);
    KyrBaseUnknown* copy = factory->CreateCopy(line);
    factory->Remove(copy);
    // An object no longer held is not removed again.
    factory->Remove(copy);
    // The line and its copy make two, and the two calls of Remove count as one.
    EXPECT_EQ(made + 2, factory->GetCreatedCount());
    EXPECT_EQ(removed + 1, factory->GetRemovedCount());
}
}  // namespace
