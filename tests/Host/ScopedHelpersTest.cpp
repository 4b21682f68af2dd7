/*
 * Checks that the scoped helpers change a setting, an environment switch, the development stage or
 * a trace for the length of a block and put back what they found when the block ends. Each test
 * opens nested blocks, reads the changed state through the ordinary access functions inside them,
 * and reads it again after each has closed. Because the state is global to the program, the
 * helpers must end in the reverse order of their making, which C++ blocks guarantee.
 */
#include <gtest/gtest.h>

#include <string>

#include "KyrEnvironment.h"
#include "KyrSysLog.h"
#include "KyrSysSettingRepository.h"
#include "KyrTrace.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"

namespace {
class ScopedHelpersTest : public VelmoraTest {
  protected:
    // The repository is looked up by name, so this is the same one that a ScopedSetting on
    // "DraftingOptions" changes.
    KyrSysSettingRepository* Options() { return KyrSysSettingRepository::GetRepository("DraftingOptions"); }
};

TEST_F(ScopedHelpersTest, ASettingComesBackAsItWas) {
    KyrSysSettingRepository* options = Options();
    const int colour[3] = {1, 2, 3};
    options->WriteSetting("Colour", colour, 3);
    options->WriteSetting("Gap", 0.5);
    options->WriteSetting("Name", "before");
    {
        // Each of the four replaces something different: an array of three by a single number, a
        // real by a text, a text by two integers, and nothing at all by a real. Restoring
        // therefore has to bring back type and size as well as value.
        ScopedSetting a("DraftingOptions", "Colour", 7);
        ScopedSetting b("DraftingOptions", "Gap", "now a text");
        ScopedSetting c("DraftingOptions", "Name", std::vector<int>{4, 5});
        ScopedSetting d("DraftingOptions", "Absent", 2.0);
        int value = 0;
        // The answer is the number of values read: there is room for 3, but only one is stored
        // now.
        EXPECT_EQ(options->ReadSetting("Colour", &value, 3), 1);
        EXPECT_EQ(value, 7);
        EXPECT_EQ(options->GetSettingType("Gap"), KyrSettingText);
        EXPECT_EQ(options->GetSettingSize("Name"), 2);
        EXPECT_TRUE(options->HasSetting("Absent"));
    }
    int read[3] = {0, 0, 0};
    EXPECT_EQ(options->ReadSetting("Colour", read, 3), 3);
    EXPECT_EQ(read[2], 3);
    double gap = 0.0;
    EXPECT_EQ(options->ReadSetting("Gap", &gap, 1), 1);
    EXPECT_EQ(gap, 0.5);
    KyrUnicodeString name;
    EXPECT_EQ(options->ReadSetting("Name", &name), 1);
    EXPECT_EQ(name, KyrUnicodeString("before"));
    // A setting that did not exist before is removed again, not left with some default.
    EXPECT_FALSE(options->HasSetting("Absent"));
}

TEST_F(ScopedHelpersTest, AnEnvironmentSwitchComesBackAsItWas) {
    {
        ScopedEnv on("TORUSDIMR17");
        EXPECT_STREQ(KyrGetEnv("TORUSDIMR17"), "");
        {
            // Hiding makes the variable read as absent although the outer scope still sets it.
            ScopedEnv hidden("TORUSDIMR17", ScopedEnv::Hide);
            EXPECT_EQ(KyrGetEnv("TORUSDIMR17"), nullptr);
            {
                ScopedEnv other("TORUSDIMR17", "2");
                EXPECT_STREQ(KyrGetEnv("TORUSDIMR17"), "2");
            }
            EXPECT_EQ(KyrGetEnv("TORUSDIMR17"), nullptr);
            // KyrGetEnv gives null for a hidden variable and for one never set; the overlay query
            // tells them apart, with 2 here and 0 after all scopes have closed.
            EXPECT_EQ(KyrGetEnvOverlay("TORUSDIMR17", nullptr), 2);
        }
        EXPECT_STREQ(KyrGetEnv("TORUSDIMR17"), "");
    }
    EXPECT_EQ(KyrGetEnvOverlay("TORUSDIMR17", nullptr), 0) << "no overlay left";
}

TEST_F(ScopedHelpersTest, DevelopmentStageAndTracesComeBackAsTheyWere) {
    EXPECT_EQ(KyrDevelopmentStage(), 0);
    {
        ScopedDevelopmentStage on;
        EXPECT_EQ(KyrDevelopmentStage(), 1);
        {
            // A nested scope returns to the stage of the scope around it, here 1, and not to the
            // initial 0. The traces below follow the same rule.
            ScopedDevelopmentStage off(0);
            EXPECT_EQ(KyrDevelopmentStage(), 0);
        }
        EXPECT_EQ(KyrDevelopmentStage(), 1);
    }
    EXPECT_EQ(KyrDevelopmentStage(), 0);

    {
        ScopedTrace on("DRWUPDATE");
        {
            ScopedTrace off("DRWUPDATE", 0);
            EXPECT_FALSE(KyrTrace::IsActive("DRWUPDATE"));
        }
        EXPECT_TRUE(KyrTrace::IsActive("DRWUPDATE"));
    }
    EXPECT_FALSE(KyrTrace::IsActive("DRWUPDATE"));
}
}  // namespace
