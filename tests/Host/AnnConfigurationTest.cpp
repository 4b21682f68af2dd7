/*
 * Checks when a numbered change is effective for an annotation configuration: its own version
 * decides, unless a living ScopedEffective forces the answer. Forcing belongs to the session and
 * reaches configurations made before it, so the setters must end before versions count again. The
 * last test reads a connector's type.
 */
#include <gtest/gtest.h>

#include "KyrAnnVersionServices.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwConnector.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"

namespace {
class AnnConfigurationTest : public VelmoraTest {};

TEST_F(AnnConfigurationTest, AChangeIsEffectiveFromItsOwnVersionOn) {
    struct Case {
        int version, change, effective;
    };
    // The change's own version is included: 62140 has change 62140, 62139 does not. Versions below
    // the change, even -1, simply give 0.
    const Case cases[] = {{62140, 62140, 1}, {62139, 62140, 0}, {64240, 62135, 1}, {1, 3, 0},
                          {51901, 52000, 0}, {52000, 52000, 1}, {-1, 10, 0}};
    for (const Case& c : cases) {
        KyrAnnConfiguration configuration(c.version, 0, 1.0, 0);
        EXPECT_EQ(configuration.IsEffective(c.change), c.effective) << c.version << " " << c.change;
    }
}

TEST_F(AnnConfigurationTest, TheConfigurationKeepsItsVersionScaleAndNullFlag) {
    KyrAnnConfiguration configuration(51800, 0, 2.5, 7);
    EXPECT_EQ(configuration.GetVersion(), 51800);
    EXPECT_DOUBLE_EQ(configuration.GetScale(), 2.5);
    // The 7 given above comes back as 1: the flag is answered as yes or no, not as the number
    // passed in.
    EXPECT_EQ(configuration.IsNullDimAvailable(), 1);
    EXPECT_EQ(KyrAnnConfiguration(51800, 0, 1.0, 0).IsNullDimAvailable(), 0);
}

TEST_F(AnnConfigurationTest, TheSessionForcesAChangeForEveryConfigurationWhileTheSetterLives) {
    KyrAnnConfiguration old(1, 0, 1.0, 0), recent(64240, 0, 1.0, 0);
    {
        ScopedEffective on(62140, 1);
        EXPECT_EQ(old.IsEffective(62140), 1);
        {
            // The inner setter wins while it lives, and its end brings back the outer forcing to
            // 1, not the unforced state.
            ScopedEffective off(62140, 0);
            EXPECT_EQ(recent.IsEffective(62140), 0);
            EXPECT_EQ(old.IsEffective(62140), 0);
            EXPECT_EQ(recent.IsEffective(62135), 1);
        }
        EXPECT_EQ(recent.IsEffective(62140), 1);
        EXPECT_EQ(old.IsEffective(62140), 1);
    }
    EXPECT_EQ(old.IsEffective(62140), 0);
    EXPECT_EQ(recent.IsEffective(62140), 1);
    // -1 means that nothing is forced, as distinct from a change forced to 0.
    EXPECT_EQ(KyrAnnConfiguration::GetForcing(62140), -1);
}

TEST_F(AnnConfigurationTest, TheConnectorsTypeIsReadFromTheConnector) {
    auto generated = KyrAdopt(new KyrDrwConnector(3));
    int type = -1;
    EXPECT_EQ(KyrCntrUtilities::GetCntrType(generated.get(), type), S_OK);
    EXPECT_EQ(type, 3);
    auto sketched = KyrAdopt(new KyrDrwConnector(1));
    EXPECT_EQ(KyrCntrUtilities::GetCntrType(sketched.get(), type), S_OK);
    EXPECT_EQ(type, 1);
    type = 5;
    EXPECT_EQ(KyrCntrUtilities::GetCntrType(nullptr, type), E_INVALIDARG);
    EXPECT_EQ(type, 0);
}
}  // namespace
