// The decision expert's case analysis of two and three selections, read from the candidates it traces: every
// ordered pair of 2D kinds; two lines secant, collinear, parallel and nearly parallel by measuring mode,
// characteristic and context; a line with a conic through its centre or not; circles and ellipses concentric or
// apart; one curve twice; three lines, two points with another element, one point with two circles.
#include <gtest/gtest.h>

#include <algorithm>

#include "DecisionCaseScene.h"

namespace {
using S = DecisionCaseScene;
using Selections = std::vector<KyrAnnSelection*>;

// Checks the case analysis by building geometries, passing them as selections to the expert and
// comparing the candidate list and preferred entry it traces. Most tests are tables for Run, whose
// rows give a label, a measuring mode, a builder of selections, the expected candidates and the
// preferred one. The preferred value is a position counted from one, so {0, 4} with 2 prefers 4,
// and -1 goes with an empty list. Builders such as Elements run later, on the scene they are
// given, so a table row holds no selection itself. In these tests candidate 26, the minimum
// distance, is expected in mode 3 only.
std::function<Selections(S&)> Elements(std::vector<KyrAnn2DGeometry> geometries) {
    // Captured by copy because the builder is called after this function has returned; a reference
    // to the parameter would dangle.
    return [geometries](S& s) { return s.Flats(geometries); };
}

class DecisionCasesPair : public DecisionCaseScene {};

// Two elements of each 2D kind, apart from each other and from every other: the second of a kind differs from
// the first (a secant line, a shifted conic or curve).
KyrAnn2DGeometry OfKind(int kind, int which) {
    // Only the second element of a kind moves: the points become (100, 100) and (300, 100), the
    // circle centres (50, 50) and (250, 50).
    const double shift = which * 200.0;
    switch (kind) {
        case 1:
            return S::Point(100 + shift, 100);
        case 2:
            // The two segments do not touch, but their supporting lines y = 0 and x = 0 meet at
            // the origin, which is enough for the pair to count as secant.
            return which ? S::Segment({0, 20}, {0, 30}) : S::Segment({0, 0}, {10, 0});
        case 3:
            // The centre stays off the line y = 0 of the first segment. A circle centred on that
            // line would lose candidate 26 and break the common expectation for mixed pairs.
            return S::Circle({50 + shift, 50}, 5);
        case 4:
            // Subtracting the shift sends the second ellipse to x = -250, away from the circles
            // and points on the positive side.
            return S::Ellipse({-50 - shift, 40});
        default:
            return S::Curve({shift, -60}, false);
    }
}

// Every ordered pair of kinds in true value. Two points measure a distance only; two lines are secant; every
// other pair also has its minimum distance.
TEST_F(DecisionCasesPair, EveryOrderedPairOfKinds) {
    // The empty first name lets the kind numbers 1 to 5 index the array directly.
    const char* names[] = {"", "point", "line", "circle", "ellipse", "curve"};
    for (int first = 1; first <= 5; ++first)
        for (int second = 1; second <= 5; ++second) {
            SCOPED_TRACE(std::string(names[first]) + " then " + names[second]);
            // The general answer, replaced below for two points and for two lines. The comparison
            // is between vectors, so the order of the candidates counts as well as their values.
            std::vector<int> expected = {0, 26};
            if (first == 1 && second == 1) expected = {0};
            if (first == 2 && second == 2) expected = {4, 0, 26};
            UseView(2);
            // Two elements of one kind need the second variant; with the first one twice, the
            // circles would be concentric and the lines collinear, which are other cases.
            const DecisionCandidates traced =
                Analyse(Flats({OfKind(first, 0), OfKind(second, first == second ? 1 : 0)}), 3);
            ASSERT_TRUE(traced.traced);
            EXPECT_EQ(expected, traced.candidates);
            EXPECT_EQ(1, traced.preferred);
        }
}

// The order of selection matters when one line is infinite: a segment then an infinite line gives
// {4, 26}, while the reverse order keeps candidate 0.
TEST_F(DecisionCasesPair, TwoLines) {
    const KyrMathPoint2D O(0, 0);
    // The segments cross at (50, 0), inside both of them.
    const auto horizontal = S::Segment(O, {100, 0}), vertical = S::Segment({50, -20}, {50, 20});
    // The line above is 10 away over the same x range. The farther one lies on y = 0 after a gap
    // of 20, from x = 100 to 120, and as a collinear pair it gets the secant list, not the
    // parallel one.
    const auto above = S::Segment({0, 10}, {100, 10}), farther = S::Segment({120, 0}, {150, 0});
    // The second line turns by about 5e-4: between a tenth of the resolution and the resolution.
    const auto nearly = S::Segment({0, 10}, {100, 10.05});
    // Both stand across x, 30 apart, so mode 1 gives them the full parallel list. The horizontal
    // pair gets that list in mode 2 and only {0} in mode 1.
    const auto right = S::Segment({30, 0}, {30, 50}), rightFarther = S::Segment({60, 5}, {60, 40});
    // Without ends, two lines along x have nothing to measure along x, so mode 1 expects no
    // candidate where two segments still give {0}. Along y their gap of 10 is measurable.
    const auto infiniteX = S::Infinite(O, {1, 0}), infiniteXAbove = S::Infinite({0, 10}, {1, 0});
    const auto infiniteY = S::Infinite(O, {0, 1}), infiniteYRight = S::Infinite({10, 0}, {0, 1});
    // Passes through (5, 5) at 45 degrees, so it meets the x axis at the origin; with two infinite
    // lines only candidate 4 remains.
    const auto infiniteOblique = S::Infinite({5, 5}, {1, 1});
    // Starts at (50, -20) and goes up through (50, 0). Its one real end is enough to keep
    // candidate 0, unlike a fully infinite second line.
    const auto half = S::HalfLine({50, -20}, {0, 1});
    // Along x or y the secant pair lists 0 before 4 yet prefers the second entry, so 4 stays
    // preferred as in true value. The row outside any sheet repeats the lines of the first row and
    // differs only by its last value, which costs it candidate 0.
    Run({
        {"secant in true value", 3, Elements({horizontal, vertical}), {4, 0, 26}, 1},
        {"secant, the second infinite", 3, Elements({horizontal, infiniteY}), {4, 26}, 1},
        {"secant, the first infinite", 3, Elements({infiniteY, horizontal}), {4, 0, 26}, 1},
        {"secant, the second with one end infinite", 3, Elements({horizontal, half}), {4, 0, 26}, 1},
        {"secant outside any sheet", 3, Elements({horizontal, vertical}), {4, 26}, 1, 3},
        {"collinear", 3, Elements({horizontal, farther}), {4, 0, 26}, 1},
        {"parallel", 3, Elements({horizontal, above}), {0, 11, 7, 26}, 1},
        {"nearly parallel", 3, Elements({horizontal, nearly}), {0, 11, 7, 4, 26}, 1},
        {"secant along x", 1, Elements({horizontal, vertical}), {0, 4}, 2},
        {"secant along y", 2, Elements({horizontal, vertical}), {0, 4}, 2},
        {"parallel across x along x", 1, Elements({right, rightFarther}), {0, 11, 7}, 1},
        {"parallel along x along x", 1, Elements({horizontal, above}), {0}, 1},
        {"parallel along x along y", 2, Elements({horizontal, above}), {0, 11, 7}, 1},
        {"infinite across x along x", 1, Elements({infiniteY, infiniteYRight}), {0, 11, 7}, 1},
        {"infinite along x along x", 1, Elements({infiniteX, infiniteXAbove}), {}, -1},
        {"infinite along x along y", 2, Elements({infiniteX, infiniteXAbove}), {0, 11, 7}, 1},
        {"infinite secant, one oblique, along y", 2, Elements({infiniteX, infiniteOblique}), {4}, 1},
        {"secant along a direction", 4, Elements({horizontal, vertical}), {0}, 1},
        {"parallel along a direction", 4, Elements({horizontal, above}), {0}, 1},
        {"an infinite line along a direction", 4, Elements({horizontal, infiniteY}), {}, -1},
    });
}

TEST_F(DecisionCasesPair, LineAndConicOrCurve) {
    const auto segment = S::Segment({0, 0}, {10, 0});
    // The centre (50, 0) is beyond the segment's end at x = 10, so being centred on the line is
    // judged on the supporting line, not on the segment. That case drops 26 and leaves {0}.
    const auto offCircle = S::Circle({50, 50}, 5), onCircle = S::Circle({50, 0}, 5);
    // The same contrast for ellipses, with (-50, 0) lying before the segment's start.
    const auto offEllipse = S::Ellipse({-50, 40}), onEllipse = S::Ellipse({-50, 0});
    const auto curve = S::Curve({0, -60}, false);
    // An infinite line can be measured only across itself: the one along x gives nothing in mode 1
    // and {0} in mode 2, and the one along y the opposite.
    const auto infiniteX = S::Infinite({0, 0}, {1, 0}), infiniteY = S::Infinite({0, 0}, {0, 1});
    // One end at the origin is enough for a measure along x, where the infinite line has none.
    const auto half = S::HalfLine({0, 0}, {1, 0});
    Run({
        {"a circle apart", 3, Elements({segment, offCircle}), {0, 26}, 1},
        {"a circle centred on the line", 3, Elements({segment, onCircle}), {0}, 1},
        {"a circle centred on the line, the circle first", 3, Elements({onCircle, segment}), {0}, 1},
        {"an ellipse apart", 3, Elements({segment, offEllipse}), {0, 26}, 1},
        {"an ellipse centred on the line", 3, Elements({onEllipse, segment}), {0}, 1},
        {"a curve", 3, Elements({segment, curve}), {0, 26}, 1},
        {"an infinite line and a circle apart", 3, Elements({infiniteY, offCircle}), {0, 26}, 1},
        {"a circle along x", 1, Elements({segment, offCircle}), {0}, 1},
        {"a line with one end infinite along x", 1, Elements({half, offCircle}), {0}, 1},
        {"an infinite line along x, along x", 1, Elements({infiniteX, offCircle}), {}, -1},
        {"an infinite line across x, along x", 1, Elements({infiniteY, offCircle}), {0}, 1},
        {"an infinite line along x, along y", 2, Elements({infiniteX, offEllipse}), {0}, 1},
        {"an infinite line across y, along y", 2, Elements({infiniteY, curve}), {}, -1},
        {"a segment along a direction", 4, Elements({segment, curve}), {0}, 1},
        {"an infinite line along a direction", 4, Elements({infiniteY, offCircle}), {}, -1},
    });
}

TEST_F(DecisionCasesPair, ConicsAndCurves) {
    // Equal radii give {0}, while radii 10 and 20 give {1}, in true value, along x and along a
    // direction alike.
    const auto circle = S::Circle({0, 0}, 10), same = S::Circle({0, 0}, 10), larger = S::Circle({0, 0}, 20);
    const auto apart = S::Circle({50, 0}, 10);
    // The shifted ellipse keeps the same y as the first, yet the pair still expects {0} along y.
    // Concentric ellipses have only 26 in true value, hence nothing at all along x.
    const auto ellipse = S::Ellipse({0, 0}), inner = S::Ellipse({0, 0}, 10, 5), shifted = S::Ellipse({80, 0});
    Run({
        {"concentric circles of one radius", 3, Elements({circle, same}), {0}, 1},
        {"concentric circles of two radii", 3, Elements({circle, larger}), {1}, 1},
        {"concentric circles of two radii along x", 1, Elements({circle, larger}), {1}, 1},
        {"concentric circles of two radii along a direction", 4, Elements({circle, larger}), {1}, 1},
        {"circles apart", 3, Elements({circle, apart}), {0, 26}, 1},
        {"circles apart along x", 1, Elements({circle, apart}), {0}, 1},
        {"ellipses apart", 3, Elements({ellipse, shifted}), {0, 26}, 1},
        {"ellipses apart along y", 2, Elements({ellipse, shifted}), {0}, 1},
        {"concentric ellipses", 3, Elements({ellipse, inner}), {26}, 1},
        {"concentric ellipses along x", 1, Elements({ellipse, inner}), {}, -1},
        {"a circle and an ellipse along x", 1, Elements({apart, ellipse}), {0}, 1},
        {"an ellipse and a curve along a direction", 4, Elements({ellipse, S::Curve({0, -60}, true)}), {0}, 1},
        {"two curves along x", 1, Elements({S::Curve({0, 0}, false), S::Curve({0, 50}, true)}), {0}, 1},
        {"two points along x", 1, Elements({S::Point(0, 0), S::Point(5, 5)}), {0}, 1},
        {"two points along a direction", 4, Elements({S::Point(0, 0), S::Point(5, 5)}), {0}, 1},
        {"a point and a circle along y", 2, Elements({S::Point(0, 0), apart}), {0}, 1},
    });
}

TEST_F(DecisionCasesPair, OneCurveSelectedTwiceProposesNothing) {
    // One element is selected twice. Two separate elements of equal geometry are another case: the
    // concentric circles of one radius above still give {0}.
    KyrBaseUnknown* curve = Flat(S::Curve({0, 0}, false));
    const DecisionCandidates traced = Analyse({Select(curve), Select(curve)}, 3);
    // Tells an analysis that proposed nothing from one that left no trace, since both would show
    // an empty list.
    ASSERT_TRUE(traced.traced);
    EXPECT_TRUE(traced.candidates.empty());
    EXPECT_EQ(-1, traced.preferred);
}

// A line, circle or ellipse whose geometry gives no element: nothing is proposed (a conic beside a line still
// has its minimum distance); two lines report it; an element without 2D geometry pairs with nothing.
TEST_F(DecisionCasesPair, GeometriesThatCannotBeRead) {
    const KyrMathPoint2D O(0, 0);
    // The centre (50, 0) of the unreadable conics lies on the segment's line, where a readable
    // circle gives {0} alone. Here {0, 26} is expected, because the centred case cannot be
    // recognised. An unreadable line beside a circle gives nothing.
    Run({
        {"a circle without a point on it", 3, Elements({KyrAnn2DGeometry(3, {O}), S::Circle({50, 0}, 5)}), {}, -1},
        {"an ellipse without its axes", 3, Elements({S::Ellipse({50, 0}), KyrAnn2DGeometry(4, {O})}), {}, -1},
        {"a line and a circle without a point on it",
         3,
         Elements({S::Segment(O, {10, 0}), KyrAnn2DGeometry(3, {KyrMathPoint2D(50, 0)})}),
         {0, 26},
         1},
        {"a line and an ellipse without its axes",
         3,
         Elements({KyrAnn2DGeometry(4, {KyrMathPoint2D(50, 0)}), S::Segment(O, {10, 0})}),
         {0, 26},
         1},
        {"a point and an element without 2D geometry", 3, Elements({S::Point(5, 5), KyrAnn2DGeometry()}), {}, -1},
        {"a line without its end and a circle", 3, Elements({KyrAnn2DGeometry(2, {O}), S::Circle({50, 0}, 5)}), {}, -1},
    });
    // Drops what the rows above may have reported, so that the count below covers this pair of
    // lines only.
    ClearChecks();
    const DecisionCandidates traced =
        Analyse(Flats({S::Segment(O, {10, 0}), KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 5)})}), 3);
    ASSERT_TRUE(traced.traced);
    EXPECT_TRUE(traced.candidates.empty());
    EXPECT_EQ(-1, traced.preferred);
    const CheckReport unread{"ON POINTER ", "lines",
                             "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnDecisionExpertCases"};
    const std::vector<CheckReport> checks = Checks();
    // Counts the matching report instead of the total, so other reports do not disturb the test,
    // but a repeated one does.
    EXPECT_EQ(1, std::count(checks.begin(), checks.end(), unread));
}

TEST_F(DecisionCasesPair, ThreeSelections) {
    // The points are 40 apart on the x axis, and the first circle, centred at (20, 20), is equally
    // far from both.
    const auto p = S::Point(0, 0), q = S::Point(40, 0);
    const auto circle = S::Circle({20, 20}, 10), other = S::Circle({80, 20}, 10);
    // Three lines give {14} in each mode tried. With two points the third element decides: 22 for
    // a circle, 2 for a line, 3 for an ellipse or a curve, and its place in the selection does not
    // matter in the rows that move it.
    Run({
        {"three lines",
         3,
         Elements({S::Segment({0, 0}, {10, 0}), S::Segment({0, 5}, {10, 8}), S::Segment({20, 0}, {20, 10})}),
         {14},
         1},
        {"three lines along x",
         1,
         Elements({S::Segment({0, 0}, {10, 0}), S::Segment({0, 5}, {10, 8}), S::Segment({20, 0}, {20, 10})}),
         {14},
         1},
        {"three lines along a direction",
         4,
         Elements({S::Segment({0, 0}, {10, 0}), S::Segment({0, 5}, {10, 8}), S::Segment({20, 0}, {20, 10})}),
         {14},
         1},
        {"two points and a circle", 3, Elements({p, q, circle}), {22}, 1},
        {"a circle and two points", 3, Elements({circle, p, q}), {22}, 1},
        {"two points and a line", 3, Elements({p, S::Segment({0, 20}, {40, 20}), q}), {2}, 1},
        {"two points and an ellipse", 3, Elements({p, q, S::Ellipse({20, 40})}), {3}, 1},
        {"two points and a curve", 3, Elements({p, q, S::Curve({0, 30}, false)}), {3}, 1},
        {"one point and two circles", 3, Elements({p, circle, other}), {}, -1},
        {"three points", 3, Elements({p, q, S::Point(20, 30)}), {}, -1},
    });
}
// True 3D (measuring mode 5) on two 3D elements of the model's XY plane: no minimum distance is proposed.
TEST_F(DecisionCasesPair, TrueDimensionOfTwoElements) {
    // Each helper returns a builder that copies its arguments and creates the selection only when
    // the row runs. The 2D and 3D geometries are made from the same coordinates.
    const auto line = [](const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
        return [=](S& s) { return s.Select(s.Seen(S::Segment(a, b), 2, 0, 0, S::Lifted(a, b))); };
    };
    const auto circle = [](const KyrMathPoint2D& centre, double radius) {
        return
            [=](S& s) { return s.Select(s.Seen(S::Circle(centre, radius), 3, 0, 0, S::Circle3DAt(centre, radius))); };
    };
    const auto point = [](const KyrMathPoint2D& p) {
        return [=](S& s) {
            return s.Select(
                s.Seen(S::Point(p.GetX(), p.GetY()), 1, 0, 0, KyrAnn3DGeometry(1, {{p.GetX(), p.GetY(), 0}})));
        };
    };
    // The braced list evaluates its items from left to right, so the first element is created and
    // selected before the second.
    const auto pair = [](auto first, auto second) { return [=](S& s) { return Selections{first(s), second(s)}; }; };
    // Secant and collinear lines expect {4, 0}, the true value list of mode 3 without its 26;
    // parallel lines likewise keep {0, 11, 7}.
    Run({
        {"secant lines", 5, pair(line({0, 0}, {100, 0}), line({50, -20}, {50, 20})), {4, 0}, 1},
        {"collinear lines", 5, pair(line({0, 0}, {100, 0}), line({120, 0}, {150, 0})), {4, 0}, 1},
        {"parallel lines", 5, pair(line({0, 0}, {100, 0}), line({0, 10}, {100, 10})), {0, 11, 7}, 1},
        {"a line and a circle", 5, pair(line({0, 0}, {10, 0}), circle({50, 50}, 5)), {0}, 1},
        {"circles apart", 5, pair(circle({0, 0}, 10), circle({50, 0}, 10)), {0}, 1},
        {"a point and a circle", 5, pair(point({0, 30}), circle({50, 0}, 10)), {0}, 1},
    });
}
}  // namespace
