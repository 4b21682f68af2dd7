// The breaks of a broken view as the view (KyrIAnnViewSpec) walks them: vertical bands of the break definition,
// points moved across them both ways and the test of two points.
#include "KyrIAnnViewSpec.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "GeneratedViews.h"

namespace {
class ViewBreaksTest : public VelmoraTest {
protected:
    void SetUp() override {
        spec = KyrIAnnViewSpec_var(drawing.view.get());
        ASSERT_TRUE(spec);
    }
    void TearDown() override {
        spec = nullptr;
        VelmoraTest::TearDown();
    }

    TestDrawing drawing;
    KyrIAnnViewSpec_var spec;
};

struct MappingCase {
    KyrMathPoint2D point;
    KyrMathPoint2D expected;
    HRESULT status;
};

// One band from 0 to 10 whose far side is drawn 8 back.
TEST_F(ViewBreaksTest, PointsMoveAcrossABandAndInsideItOntoItsLines) {
    GeneratedViews::Break(drawing.view.get()).AddBand(0.0, 10.0, 8.0);
    const MappingCase forward[] = {
        {{-5.0, 3.0}, {-5.0, 3.0}, S_OK},
        {{20.0, 3.0}, {12.0, 3.0}, S_OK},
        {{2.0, 3.0}, {0.0, 3.0}, S_FALSE},
        {{8.0, 3.0}, {2.0, 3.0}, S_FALSE},
    };
    for (const MappingCase& c : forward) {
        KyrMathPoint2D shown;
        EXPECT_EQ(c.status, spec->BreakPoint(c.point, shown));
        EXPECT_EQ(c.expected, shown);
    }
    KyrMathPoint2D unbroken;
    EXPECT_EQ(S_OK, spec->UnbreakPoint({12.0, 3.0}, unbroken));
    EXPECT_EQ(KyrMathPoint2D(20.0, 3.0), unbroken);
    EXPECT_EQ(KyrMathVector2D(1.0, 0.0), spec->GetBreakDirection());
}

// The shifts of several bands add up from left to right.
TEST_F(ViewBreaksTest, TheShiftsOfSeveralBandsAddUp) {
    KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
    breaks.AddBand(0.0, 10.0, 8.0);
    breaks.AddBand(20.0, 30.0, 5.0);
    KyrMathPoint2D shown, unbroken;
    EXPECT_EQ(S_OK, spec->BreakPoint({15.0, 0.0}, shown));
    EXPECT_EQ(KyrMathPoint2D(7.0, 0.0), shown);
    EXPECT_EQ(S_OK, spec->BreakPoint({40.0, 0.0}, shown));
    EXPECT_EQ(KyrMathPoint2D(27.0, 0.0), shown);
    EXPECT_EQ(S_OK, spec->UnbreakPoint({27.0, 0.0}, unbroken));
    EXPECT_EQ(KyrMathPoint2D(40.0, 0.0), unbroken);
    EXPECT_EQ(1, spec->ArePointsSeparatedByBreak({7.0, 0.0}, {27.0, 0.0}));
    EXPECT_EQ(0, spec->ArePointsSeparatedByBreak({-7.0, 0.0}, {-1.0, 4.0}));
}

TEST_F(ViewBreaksTest, ABrokenViewWithoutBandsAndAnUnbrokenViewMoveNothing) {
    KyrMathPoint2D out(5.0, 5.0);
    EXPECT_EQ(E_FAIL, spec->BreakPoint({1.0, 1.0}, out));
    int kind = 0;
    EXPECT_EQ(nullptr, spec->GetViewKind(kind).get());
    EXPECT_EQ(1, kind);
    EXPECT_EQ(KyrMathVector2D(0.0, 0.0), spec->GetBreakDirection());
    GeneratedViews::Break(drawing.view.get());
    EXPECT_EQ(E_FAIL, spec->BreakPoint({1.0, 1.0}, out));
    EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), out);
    EXPECT_EQ(E_FAIL, spec->UnbreakPoint({1.0, 1.0}, out));
    EXPECT_TRUE(spec->GetViewKind(kind));
    EXPECT_EQ(5, kind);
    // A broken section view: its defining object is the section's, which gives no break direction.
    GeneratedViews::Break(drawing.view.get(), true);
    EXPECT_EQ(KyrMathVector2D(0.0, 0.0), spec->GetBreakDirection());
}
}  // namespace
