// A dimension in a view the KyrIAnnViewSpec double answers for, whose model records the break modes it is given,
// ready for its data upgrade: the version stamp is read back from the dimension's style block.
#pragma once
#include "BreakGapFixture.h"
#include "GeneratedViews.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDibUpgrade.h"

// The version a dimension carries before its upgrade, and the session's current one it is stamped with.
constexpr int kOldAnnotationVersion = 51304;
constexpr int kCurrentAnnotationVersion = 64240;

class UpgradeFixture : public BreakGapFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BreakGapFixture::SetUp());
        upgrade = KyrIDibUpgrade_var(dimension.feature.get());
        ASSERT_TRUE(upgrade);
        ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature.get(), kOldAnnotationVersion));
        KyrAnnConfiguration::SetCurrentAnnVersion(kCurrentAnnotationVersion);
        ClearChecks();
    }
    void TearDown() override {
        upgrade = nullptr;
        BreakGapFixture::TearDown();
    }
    int Version() {
        int version = 0;
        EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::GetVersionNumber(dimension.feature.get(), version));
        return version;
    }
    // Breaks the drawing's view with one band.
    void BreakView() { GeneratedViews::BreakOfKind(drawing.view.get(), 5).AddBand(10.0, 20.0, 5.0); }

    // One upgrade of a dimension of the type, driving or not, in a view broken from that row on, and the break
    // calls its model must get: each is stamped and answers S_OK.
    struct UpgradeRow {
        const char* name;
        int type;
        bool driving;
        bool broken;
        std::vector<std::pair<std::string, double>> calls;
    };
    void CheckUpgrades(const std::vector<UpgradeRow>& rows) {
        for (const UpgradeRow& row : rows) {
            SCOPED_TRACE(row.name);
            ASSERT_EQ(S_OK,
                      KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature.get(), kOldAnnotationVersion));
            SetDimType(row.type);
            TestDrivingDimension::Drive(dimension.feature.get(), row.driving ? 2 : 1);
            if (row.broken) BreakView();
            BreakCalls().clear();
            EXPECT_EQ(S_OK, upgrade->Upgrade());
            EXPECT_EQ(kCurrentAnnotationVersion, Version());
            EXPECT_EQ(row.calls, BreakCalls());
        }
        EXPECT_TRUE(Checks().empty());
    }

    KyrIDibUpgrade_var upgrade;
};
