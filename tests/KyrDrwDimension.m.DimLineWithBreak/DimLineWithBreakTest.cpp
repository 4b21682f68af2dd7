// The break-gap flag with "DIMLINE_WITH_BREAK" defined for the whole process (as 0: any value switches it on).
#include <cstdlib>

#include "../KyrDrwDimension.m/BreakGapFixture.h"
#include "KyrEnvironment.h"

namespace {
// Recorded calls as name and argument, in the order they must arrive: the mode first, then a gap
// of 0.2.
const std::vector<std::pair<std::string, double>> kSwitchedCalls = {{"SetBreakMode", 1}, {"SetBreakGap", 0.2}};
}  // namespace

class DimLineWithBreak : public BreakGapFixture {
protected:
    void SetUp() override {
        // A fatal failure here returns before the base fixture is set up, and the test body is
        // skipped.
        ASSERT_NE(nullptr, std::getenv("DIMLINE_WITH_BREAK")) << "this program runs with DIMLINE_WITH_BREAK defined";
        BreakGapFixture::SetUp();
    }
};

TEST_F(DimLineWithBreak, EveryWrittenFlagGivesTheBreakModeAndGapWhichLeaveNoTrace) {
    MakeDistance(false);
    ASSERT_EQ(S_OK, model->SetAddBreakGap(1));
    EXPECT_EQ(kSwitchedCalls, BreakCalls());
    EXPECT_EQ(1, access->GetInteger(GapKey()));
    BreakCalls().clear();

    ASSERT_EQ(S_OK, model->SetAddBreakGap(0));
    // Writing 0 stores 0 but still makes the same two calls as writing 1.
    EXPECT_EQ(kSwitchedCalls, BreakCalls());
    EXPECT_EQ(0, access->GetInteger(GapKey()));
    double gap = 0.0;
    EXPECT_EQ(S_FALSE, model->GetBreakGap(gap));
    // The gap is overwritten with -0.5 even though the result is S_FALSE.
    EXPECT_EQ(-0.5, gap);
    int flag = -1;
    EXPECT_EQ(S_OK, model->GetAddBreakGap(flag));
    EXPECT_EQ(0, flag);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimLineWithBreak, ARefusedFlagTestsNoSwitch) {
    SetDimType(5);
    EXPECT_EQ(E_INVALIDARG, model->SetAddBreakGap(0));
    MakeDistance(true);
    EXPECT_EQ(E_INVALIDARG, model->SetAddBreakGap(1));
    EXPECT_TRUE(BreakCalls().empty());
    // Both refusals come before anything is stored, so not even the attribute key exists.
    EXPECT_FALSE(GapKey());
}

TEST_F(DimLineWithBreak, TheSwitchIsReadOncePerProcess) {
    MakeDistance(false);
    // This first write makes sure the switch has been read before the variable is hidden, even
    // when the test runs alone.
    ASSERT_EQ(S_OK, model->SetAddBreakGap(1));
    KyrHideEnvOverlay("DIMLINE_WITH_BREAK");
    BreakCalls().clear();
    ASSERT_EQ(S_OK, model->SetAddBreakGap(1));
    EXPECT_EQ(kSwitchedCalls, BreakCalls());
}
