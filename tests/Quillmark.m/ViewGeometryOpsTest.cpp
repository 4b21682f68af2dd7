// A view's nearest intersection of two lists of curves: parallel lines by their one shared end, other pairs
// through the view's operators, exact hits before approximate ones, the earlier of equal hits, and edit mode.
#include <gtest/gtest.h>

#include <cmath>

#include "GeneratedViews.h"
#include "KyrDMGeometry2D.h"
#include "KyrIAnnGeometryOps.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The pointer is cast up by way of IDMCurve2D, so a list holds each curve by the KyrBaseUnknown of
// its curve interface.
KyrBaseUnknown_var Line(double x1, double y1, double x2, double y2) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({x1, y1}, {x2, y2}))));
}
// The arc runs the full turn from 0 to 2 pi, so a line through the centre crosses it twice: the
// circle of radius 1 at (10, 0) meets the x axis at 9 and at 11.
KyrBaseUnknown_var Circle(double x, double y, double radius) {
    return KyrAdopt(
        static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMCircle2D({x, y}, radius, 0.0, 2.0 * M_PI))));
}
// An ellipse with equal radii: a circle the operators only approximate.
KyrBaseUnknown_var RoundEllipse(double x, double y, double radius) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(
        new KyrDMEllipse2D({x, y}, KyrMathDirection2D(1.0, 0.0), radius, radius, 0.0, 2.0 * M_PI))));
}
// Curves are appended in the order given. The tests on equal hits and on exact against approximate
// hits depend on that order.
KyrListValKyrBaseUnknown_var List(std::initializer_list<KyrBaseUnknown_var> curves) {
    KyrListValKyrBaseUnknown_var list;
    for (const KyrBaseUnknown_var& curve : curves) list.Append(curve);
    return list;
}

class ViewGeometryOps : public VelmoraTest {
protected:
    // The nearest intersection from the reference point, into a result preset far away.
    KyrMathPoint2D Nearest(const KyrListValKyrBaseUnknown_var& first, const KyrListValKyrBaseUnknown_var& second,
                           const KyrMathPoint2D& reference = {0.0, 0.0}, HRESULT expected = S_OK) {
        // An ASSERT macro needs a function that returns void, so a missing interface is recorded
        // by EXPECT_TRUE and the conditional below keeps the call off a null pointer. The E_FAIL
        // used then could match an expected E_FAIL, but EXPECT_TRUE has already failed the test.
        KyrIAnnGeometryOps_var ops(drawing.view.get());
        EXPECT_TRUE(ops);
        // The preset point tells "no hit" from a real one: a query that finds nothing succeeds
        // without writing the result, and the caller gets kUntouched back.
        KyrMathPoint2D result = kUntouched;
        EXPECT_EQ(expected, ops ? ops->GetNearestIntersection(first, second, reference, result) : E_FAIL);
        return result;
    }
    const KyrMathPoint2D kUntouched{-999.0, -999.0};
    TestDrawing drawing;
    // Must stay declared after drawing, because members are initialised in declaration order and
    // this one reads drawing.view.
    KyrDrwView* view = GeneratedViews::ViewOf(drawing.view.get());
};

TEST_F(ViewGeometryOps, ParallelSegmentsMeetOnlyAtTheirOneSharedEnd) {
    // Both segments lie on the x axis and (4, 0) ends the first and starts the second. With both
    // ends in common, as in the next check, no single point can be chosen and the result stays
    // unwritten.
    EXPECT_EQ(KyrMathPoint2D(4.0, 0.0), Nearest(List({Line(0, 0, 4, 0)}), List({Line(4, 0, 9, 0)})));
    EXPECT_EQ(kUntouched, Nearest(List({Line(0, 0, 4, 0)}), List({Line(4, 0, 0, 0)}))) << "both ends shared";
    EXPECT_EQ(kUntouched, Nearest(List({Line(0, 0, 4, 0)}), List({Line(0, 1, 4, 1)}))) << "no end shared";
}

TEST_F(ViewGeometryOps, CrossingCurvesMeetWhereTheOperatorsSay) {
    EXPECT_EQ(KyrMathPoint2D(2.0, 0.0), Nearest(List({Line(0, 0, 4, 0)}), List({Line(2, -1, 2, 1)})));
    // The line meets the circle at x = 9 and x = 11; from the origin 9 is nearer.
    const KyrMathPoint2D onCircle = Nearest(List({Circle(10, 0, 1)}), List({Line(-3, 0, 12, 0)}));
    EXPECT_NEAR(9.0, onCircle.GetX(), 1e-9);
    EXPECT_NEAR(0.0, onCircle.GetY(), 1e-9);
    // The unbounded lines would cross at (2, 0), but the first segment stops at x = 1.
    EXPECT_EQ(kUntouched, Nearest(List({Line(0, 0, 1, 0)}), List({Line(2, -1, 2, 1)}))) << "beyond the segment";
}

TEST_F(ViewGeometryOps, TinyPerpendicularSegmentsAreNotParallel) {
    // Each segment is 0.001 long, so the cross product of their unscaled directions is only 1e-6
    // although they stand at a right angle. Taken for parallel, they would share no end and the
    // result would stay at kUntouched.
    const KyrMathPoint2D hit =
        Nearest(List({Line(-5.0e-4, 0.0, 5.0e-4, 0.0)}), List({Line(0.0, -5.0e-4, 0.0, 5.0e-4)}));
    EXPECT_NEAR(0.0, hit.GetX(), 1e-12);
    EXPECT_NEAR(0.0, hit.GetY(), 1e-12);
}

TEST_F(ViewGeometryOps, AnExactHitBeatsANearerApproximateOneWhicheverComesFirst) {
    const KyrBaseUnknown_var axis = Line(-3, 0, 12, 0);
    // The ellipse crosses the axis about 1 away from the origin and the circle 9 away, yet 9 must
    // win. Both orders are run, so neither "first wins" nor "last wins" can pass.
    for (bool approximateFirst : {true, false}) {
        const KyrListValKyrBaseUnknown_var first = approximateFirst ? List({RoundEllipse(0, 0, 1), Circle(10, 0, 1)})
                                                                    : List({Circle(10, 0, 1), RoundEllipse(0, 0, 1)});
        const KyrMathPoint2D hit = Nearest(first, List({axis}));
        EXPECT_NEAR(9.0, hit.GetX(), 1e-9) << approximateFirst;
    }
    // Alone, the approximate hit is taken.
    const KyrMathPoint2D approximate = Nearest(List({RoundEllipse(0, 0, 1)}), List({axis}), {0.9, 0.0});
    EXPECT_NEAR(1.0, approximate.GetX(), 0.05);
    EXPECT_NEAR(0.0, approximate.GetY(), 0.05);
}

TEST_F(ViewGeometryOps, OfEqualHitsTheOneMetFirstStaysAndANearerExactOneReplacesIt) {
    const KyrBaseUnknown_var axis = Line(-5, 0, 5, 0), left = Line(-2, -1, -2, 1), right = Line(2, -1, 2, 1);
    // Both crossings are 2 away from the origin, so list order alone decides. From (1, 0) the
    // distances are 3 and 1, and the second entry replaces the first.
    EXPECT_EQ(KyrMathPoint2D(-2.0, 0.0), Nearest(List({axis}), List({left, right})));
    EXPECT_EQ(KyrMathPoint2D(2.0, 0.0), Nearest(List({axis}), List({right, left})));
    EXPECT_EQ(KyrMathPoint2D(2.0, 0.0), Nearest(List({axis}), List({left, right}), {1.0, 0.0}));
}

TEST_F(ViewGeometryOps, ACurveIsNeverIntersectedWithItselfAndOtherEntriesAreSkipped) {
    const KyrBaseUnknown_var line = Line(0, 0, 4, 4);
    // Both lists hold the very same object, not an equal copy.
    EXPECT_EQ(kUntouched, Nearest(List({line}), List({line})));
    KyrListValKyrBaseUnknown_var withGaps;
    // An empty pointer and an object that is no curve come ahead of the line. The search has to
    // pass over both and still find y = x crossing x + y = 4 at (2, 2).
    withGaps.Append(KyrBaseUnknown_var());
    withGaps.Append(drawing.sheet);
    withGaps.Append(line);
    EXPECT_EQ(KyrMathPoint2D(2.0, 2.0), Nearest(withGaps, List({Line(0, 4, 4, 0)})));
}

TEST_F(ViewGeometryOps, EditModeOpenedForTheCallIsClosedOnEveryPath) {
    // Even with nothing to intersect, the call opens and closes edit mode once.
    EXPECT_EQ(kUntouched, Nearest(List({}), List({})));
    EXPECT_EQ(1, view->EditOpenings());
    EXPECT_EQ(1, view->EditClosings());
    EXPECT_EQ(0, view->IsInEditMode());

    // The test now holds edit mode itself. The closing count staying at 1 shows that the query
    // closed nothing, which would have ended the caller's edition under it.
    view->OpenEdition(0);
    EXPECT_EQ(KyrMathPoint2D(2.0, 0.0), Nearest(List({Line(0, 0, 4, 0)}), List({Line(2, -1, 2, 1)})));
    EXPECT_EQ(1, view->IsInEditMode()) << "edit mode it did not open stays open";
    EXPECT_EQ(1, view->EditClosings());
    view->CloseEdition(0, 0);
}

TEST_F(ViewGeometryOps, AViewWithoutOperatorsFailsAndClosesEditMode) {
    // The failure comes after edit mode was opened, so the counts below prove that the error path
    // also closes it. The result is left unwritten.
    view->SetWithoutOperators(true);
    EXPECT_EQ(kUntouched, Nearest(List({Line(0, 0, 4, 0)}), List({Line(2, -1, 2, 1)}), {0, 0}, E_FAIL));
    EXPECT_EQ(1, view->EditOpenings());
    EXPECT_EQ(1, view->EditClosings());
    EXPECT_EQ(0, view->IsInEditMode());
}
}  // namespace
