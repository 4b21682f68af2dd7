// The data upgrade of a dimension with "UPGR_BREAK_DIM" defined for the whole process (empty: any value, even
// none, switches it on): a non-driving distance in a broken view goes through its model's break step.
#include <cstdlib>

#include "../KyrDrwDimension.m/UpgradeFixture.h"
#include "KyrEnvironment.h"

namespace {
const std::vector<std::pair<std::string, double>> kBreakStep = {{"SetBreakMode", 1}};
}  // namespace

class UpgradeBreakDim : public UpgradeFixture {
protected:
    void SetUp() override {
        ASSERT_NE(nullptr, std::getenv("UPGR_BREAK_DIM")) << "this program runs with UPGR_BREAK_DIM defined";
        ASSERT_NO_FATAL_FAILURE(UpgradeFixture::SetUp());
    }
};

TEST_F(UpgradeBreakDim, ANonDrivingDistanceInABrokenViewTakesTheBreakStepOthersAreOnlyStamped) {
    CheckUpgrades({{"distance in an unbroken view", 0, false, false, {}},
                   {"driving distance in a broken view", 0, true, true, {}},
                   {"radius in a broken view", 5, false, true, {}},
                   {"distance in a broken view", 0, false, true, kBreakStep}});
}

TEST_F(UpgradeBreakDim, TheSwitchIsReadOncePerProcess) {
    BreakView();
    SetDimType(0);
    ASSERT_EQ(S_OK, upgrade->Upgrade());
    KyrHideEnvOverlay("UPGR_BREAK_DIM");
    BreakCalls().clear();
    EXPECT_EQ(S_OK, upgrade->Upgrade());
    EXPECT_EQ(kBreakStep, BreakCalls());
}
