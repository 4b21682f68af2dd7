// Points moved across the breaks of a broken view, segments tested against them, and the faults of a break
// definition: a zero direction, breaks without lines, a failed listing, non-finite points.
#include <cmath>
#include <limits>

#include "KyrDibTolerances.h"
#include "ViewSpecFixture.h"

namespace {
struct MappingCase {
    KyrMathPoint2D point, expected;
    HRESULT status;
};

// Two breaks across an oblique direction: wherever BreakPoint answers S_OK, UnbreakPoint takes the point back.
TEST_F(ViewSpecTest, UnbreakingABrokenPointGivesItBackOnATwoBreakView) {
    KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
    const double c = 0.6, s = 0.8;  // the direction (3, 4) normalised
    breaks.SetDirection(KyrMathVector2D(3.0, 4.0));
    auto at = [&](double along, double across) {
        return KyrMathPoint2D(along * c - across * s, along * s + across * c);
    };
    breaks.AddBreak(at(10.0, 0.0), at(10.0, 40.0), at(20.0, 0.0), at(20.0, 40.0), 0.0, -7.0);
    breaks.AddBreak(at(40.0, 0.0), at(40.0, 40.0), at(55.0, 0.0), at(55.0, 40.0), -7.0, -19.0);
    int mapped = 0;
    for (double along = -9.0; along <= 80.0; along += 2.5) {
        const KyrMathPoint2D p = at(along, 3.0);
        KyrMathPoint2D shown, back;
        if (spec->BreakPoint(p, shown) != S_OK) continue;
        ++mapped;
        ASSERT_EQ(S_OK, spec->UnbreakPoint(shown, back)) << along;
        EXPECT_NEAR(p.GetX(), back.GetX(), 1e-9) << along;
        EXPECT_NEAR(p.GetY(), back.GetY(), 1e-9) << along;
    }
    EXPECT_EQ(26, mapped);  // the points before, between and beyond the breaks: 36 in all, 10 inside them
    // Beyond both: moved by the last offset along the direction.
    KyrMathPoint2D shown;
    EXPECT_EQ(S_OK, spec->BreakPoint(at(60.0, 3.0), shown));
    EXPECT_NEAR(at(41.0, 3.0).GetX(), shown.GetX(), 1e-9);
    EXPECT_NEAR(at(41.0, 3.0).GetY(), shown.GetY(), 1e-9);
    EXPECT_EQ(KyrMathVector2D(3.0, 4.0), spec->GetBreakDirection());
}

TEST_F(ViewSpecTest, AViewWithoutUsableBreaksMovesNothing) {
    KyrMathPoint2D out(5.0, 5.0);
    // No generation: E_FAIL, output untouched.
    EXPECT_EQ(E_FAIL, spec->BreakPoint({1.0, 1.0}, out));
    EXPECT_EQ(KyrMathPoint2D(5.0, 5.0), out);
    // A break definition without breaks, or with a break that has no lines: undecided, (0, 0).
    KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
    EXPECT_EQ(E_FAIL, spec->UnbreakPoint({1.0, 1.0}, out));
    EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), out);
    breaks.AddEmptyBreak();
    out = KyrMathPoint2D(5.0, 5.0);
    EXPECT_EQ(E_FAIL, spec->BreakPoint({1.0, 1.0}, out));
    EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), out);
    // The unreadable break is skipped, the next one decides.
    breaks.AddBand(0.0, 10.0, 8.0);
    EXPECT_EQ(S_OK, spec->BreakPoint({20.0, 1.0}, out));
    EXPECT_EQ(KyrMathPoint2D(12.0, 1.0), out);
    // A failed listing: E_FAIL, output untouched.
    breaks.SetListingStatus(E_OUTOFMEMORY);
    out = KyrMathPoint2D(5.0, 5.0);
    EXPECT_EQ(E_FAIL, spec->BreakPoint({20.0, 1.0}, out));
    EXPECT_EQ(KyrMathPoint2D(5.0, 5.0), out);
}

// A zero break direction would leave every point where it is and call it moved: it is no break definition.
TEST_F(ViewSpecTest, AZeroBreakDirectionIsNoBreakDefinition) {
    KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
    breaks.AddBand(0.0, 10.0, 8.0);
    breaks.SetDirection(KyrMathVector2D(0.0, 0.0));
    KyrMathPoint2D out(5.0, 5.0);
    EXPECT_EQ(E_FAIL, spec->BreakPoint({20.0, 1.0}, out));
    EXPECT_EQ(E_FAIL, spec->UnbreakPoint({20.0, 1.0}, out));
    EXPECT_EQ(KyrMathPoint2D(5.0, 5.0), out);
    unsigned char clear = 7;
    EXPECT_EQ(E_NOINTERFACE, spec->IsSegmentClearOfBreaks({-5.0, 1.0}, {5.0, 1.0}, clear));
    EXPECT_EQ(7, clear);
}

TEST_F(ViewSpecTest, NonFinitePointsAreRefusedAndNothingIsWritten) {
    GeneratedViews::Break(drawing.view.get()).AddBand(0.0, 10.0, 8.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    KyrMathPoint2D out(5.0, 5.0);
    EXPECT_EQ(E_INVALIDARG, spec->BreakPoint({nan, 1.0}, out));
    EXPECT_EQ(E_INVALIDARG, spec->UnbreakPoint({1.0, std::numeric_limits<double>::infinity()}, out));
    EXPECT_EQ(E_INVALIDARG, spec->GetPointWithoutBreaks({nan, nan}, out));
    EXPECT_EQ(KyrMathPoint2D(5.0, 5.0), out);
    unsigned char clear = 7;
    EXPECT_EQ(E_INVALIDARG, spec->IsSegmentClearOfBreaks({nan, 1.0}, {5.0, 1.0}, clear));
    EXPECT_EQ(7, clear);
}

TEST_F(ViewSpecTest, GetPointWithoutBreaksWritesOnlyWhatUnbreakPointDecided) {
    KyrMathPoint2D out(5.0, 5.0);
    EXPECT_EQ(E_FAIL, spec->GetPointWithoutBreaks({1.0, 1.0}, out));
    KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
    EXPECT_EQ(E_FAIL, spec->GetPointWithoutBreaks({1.0, 1.0}, out));
    EXPECT_EQ(KyrMathPoint2D(5.0, 5.0), out);

    // One band from x1 to x2 whose far side is drawn moved back by the shift: drawn, its lines stand at x1 and
    // x2 - shift.
    const double x1 = 0.0, x2 = 10.0, shift = 8.0;
    breaks.AddBand(x1, x2, shift);
    const double drawnSecond = x2 - shift;
    const MappingCase cases[] = {
        // Before the band: where it is drawn. Beyond it: moved forth by the shift.
        {{x1 - 3.0, 1.0}, {x1 - 3.0, 1.0}, S_OK},
        {{drawnSecond + 10.0, 1.0}, {drawnSecond + 10.0 + shift, 1.0}, S_OK},
        // Inside the drawn band: projected on the nearer break line, at its place in the unbroken view.
        {{x1 + 0.5, 1.0}, {x1, 1.0}, S_FALSE},
        {{drawnSecond - 0.5, 1.0}, {x2, 1.0}, S_FALSE},
    };
    for (const MappingCase& c : cases) {
        out = KyrMathPoint2D(5.0, 5.0);
        EXPECT_EQ(c.status, spec->GetPointWithoutBreaks(c.point, out)) << c.point.GetX();
        EXPECT_NEAR(c.expected.GetX(), out.GetX(), 1e-12) << c.point.GetX();
        EXPECT_NEAR(c.expected.GetY(), out.GetY(), 1e-12) << c.point.GetX();
    }
}

struct SegmentCase {
    const char* name;
    KyrMathPoint2D first, second;
    unsigned char clear;
};

// Band lines span y 0 to 100: the box of the band from 0 to 10 is [0, 10] x [0, 100].
TEST_F(ViewSpecTest, ASegmentIsClearOfTheBreaksWhoseBoxesItMisses) {
    KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
    unsigned char clear = 7;
    EXPECT_EQ(S_OK, spec->IsSegmentClearOfBreaks({-5.0, 1.0}, {-1.0, 1.0}, clear));
    EXPECT_EQ(7, clear);  // no break examined
    breaks.AddBand(0.0, 10.0, 8.0);
    breaks.AddBand(30.0, 40.0, 2.0);
    const SegmentCase cases[] = {
        {"before both", {-5.0, 1.0}, {-1.0, 1.0}, 1},       {"between them", {12.0, 1.0}, {28.0, 50.0}, 1},
        {"across the first", {-5.0, 1.0}, {5.0, 1.0}, 0},   {"inside the second", {32.0, 1.0}, {38.0, 2.0}, 0},
        {"across the second", {20.0, 1.0}, {45.0, 1.0}, 0}, {"above the boxes", {-5.0, 120.0}, {45.0, 120.0}, 1},
    };
    for (const SegmentCase& c : cases) {
        clear = 7;
        EXPECT_EQ(S_OK, spec->IsSegmentClearOfBreaks(c.first, c.second, clear)) << c.name;
        EXPECT_EQ(c.clear, clear) << c.name;
    }
}

TEST_F(ViewSpecTest, ASegmentTestAnswersWhatTheViewLacks) {
    unsigned char clear = 7;
    EXPECT_EQ(E_FAIL, spec->IsSegmentClearOfBreaks({0.0, 0.0}, {1.0, 1.0}, clear));
    GeneratedViews::Generate(drawing.view.get());
    EXPECT_EQ(E_NOINTERFACE, spec->IsSegmentClearOfBreaks({0.0, 0.0}, {1.0, 1.0}, clear));
    GeneratedViews::Break(drawing.view.get()).SetListingStatus(E_OUTOFMEMORY);
    EXPECT_EQ(E_FAIL, spec->IsSegmentClearOfBreaks({0.0, 0.0}, {1.0, 1.0}, clear));
    KyrISpecObject_var notAView = KyrAdopt(new KyrSpecObject("DrwDetail", "Detail sheet")).get();
    EXPECT_EQ(E_INVALIDARG, SpecOf(notAView.get())->IsSegmentClearOfBreaks({0.0, 0.0}, {1.0, 1.0}, clear));
    EXPECT_EQ(7, clear);
}

TEST_F(ViewSpecTest, PointsAreSeparatedWhenTheBreaksShiftThemApart) {
    KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
    breaks.AddBand(0.0, 10.0, 8.0);
    breaks.AddBand(20.0, 30.0, 5.0);
    // Shown places: before the first band, between the bands (shift 8) and beyond both (shift 13).
    EXPECT_EQ(1, spec->ArePointsSeparatedByBreak({-3.0, 0.0}, {5.0, 0.0}));
    EXPECT_EQ(1, spec->ArePointsSeparatedByBreak({5.0, 0.0}, {20.0, 0.0}));
    EXPECT_EQ(0, spec->ArePointsSeparatedByBreak({-7.0, 0.0}, {-1.0, 4.0}));
    EXPECT_EQ(0, spec->ArePointsSeparatedByBreak({3.0, 0.0}, {9.0, 40.0}));
}
}  // namespace
