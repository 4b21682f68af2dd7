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
    struct Row {
        const char* name;
        int type;
        bool driving;
        bool broken;
    };
    const Row rows[] = {{"distance in a broken view", 0, false, true},
                        {"driving distance", 0, true, true},
                        {"radius", 5, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature.get(), kOldAnnotationVersion));
        SetDimType(row.type);
        Driving().constraintMode = row.driving ? 2 : 1;
        if (row.broken) BreakView();
        EXPECT_EQ(S_OK, upgrade->Upgrade());
        EXPECT_EQ(kCurrentAnnotationVersion, Version());
        EXPECT_TRUE(BreakCalls().empty());
    }
    EXPECT_TRUE(Checks().empty());
}
