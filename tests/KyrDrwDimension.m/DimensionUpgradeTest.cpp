// The data upgrade of a dimension with "UPGR_BREAK_DIM" undefined: every dimension is stamped with the current
// annotation version and answers S_OK; no break step is taken.
#include <cstdlib>

#include "UpgradeFixture.h"

class DimensionUpgrade : public UpgradeFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(nullptr, std::getenv("UPGR_BREAK_DIM")) << "this program runs with UPGR_BREAK_DIM undefined";
        ASSERT_NO_FATAL_FAILURE(UpgradeFixture::SetUp());
    }
};

TEST_F(DimensionUpgrade, EveryDimensionIsOnlyStamped) {
    CheckUpgrades({{"distance in a broken view", 0, false, true, {}},
                   {"driving distance", 0, true, true, {}},
                   {"radius", 5, false, false, {}}});
}
