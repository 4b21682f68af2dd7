/*
 * Checks that KyrGetEnv and KyrGetEnvValue look at an overlay before the process environment, and
 * that the overlay can define a variable, hide it or leave it alone. KyrGetEnv gives the stored
 * text, while KyrGetEnvValue gives a copy that the caller has to free. The overlay belongs to the
 * current session, so a nested session starts without it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "KyrEnvironment.h"
#include "KyrHostSession.h"
#include "VelmoraTest.h"

namespace {
// A variable of the process environment, set for one test.
class ProcessVariable {
  public:
    ProcessVariable(const char* name, const char* value) : _name(name) { setenv(name, value, 1); }
    // The variable is removed, not set back to an earlier value, so the name has to be one that
    // nothing else in the process needs.
    ~ProcessVariable() { unsetenv(_name); }

  private:
    const char* _name;
};

class EnvironmentTest : public VelmoraTest {};

// An undefined variable gets a text of its own, because an empty value counts as defined and the
// two must stay apart.
std::string Value(const char* name) {
    const char* value = KyrGetEnv(name);
    return value ? value : "<undefined>";
}

bool On(const char* name) {
    char* value = nullptr;
    HRESULT status = KyrGetEnvValue(name, &value);
    bool on = status == S_OK && value != nullptr;
    // Freed on both paths: free does nothing with the null that a failed call leaves.
    std::free(value);
    return on;
}

TEST_F(EnvironmentTest, TheOverlayDefinesHidesOrLeavesTheProcessEnvironment) {
    ProcessVariable real("VELMORA_TEST_REAL_SWITCH", "real");
    const char* absent = "VELMORA_TEST_ABSENT_SWITCH";
    struct Case {
        const char* name;
        int overlay;  // 0 none, 1 define with value, 2 hide
        const char* value;
        std::string expected;
    } cases[] = {
        {"VELMORA_TEST_REAL_SWITCH", 0, nullptr, "real"},
        {"VELMORA_TEST_REAL_SWITCH", 1, "overlaid", "overlaid"},
        {"VELMORA_TEST_REAL_SWITCH", 2, nullptr, "<undefined>"},
        {absent, 0, nullptr, "<undefined>"},
        {absent, 1, "", ""},
        {absent, 1, "0", "0"},
        {absent, 2, nullptr, "<undefined>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " overlay " + std::to_string(c.overlay));
        if (c.overlay == 1) KyrSetEnvOverlay(c.name, c.value);
        if (c.overlay == 2) KyrHideEnvOverlay(c.name);
        EXPECT_EQ(Value(c.name), c.expected);
        EXPECT_EQ(On(c.name), c.expected != "<undefined>") << "a defined variable is on, whatever its value";
        // Rows share names, so each define or hide is dropped before the next row. Otherwise "0"
        // would still be set when a later row expects no value.
        KyrResetEnvOverlay(c.name);
    }
}

TEST_F(EnvironmentTest, GetEnvValueHandsBackAnAllocatedCopy) {
    KyrSetEnvOverlay("TORUSDIMR17", "yes");
    char* value = nullptr;
    ASSERT_EQ(KyrGetEnvValue("TORUSDIMR17", &value), S_OK);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, "yes");
    EXPECT_NE(value, KyrGetEnv("TORUSDIMR17")) << "a copy, not the stored text";
    std::free(value);

    KyrSetEnvOverlay("TORUSDIMR17", "");
    ASSERT_EQ(KyrGetEnvValue("TORUSDIMR17", &value), S_OK);
    EXPECT_STREQ(value, "");
    std::free(value);

    value = reinterpret_cast<char*>(&value);  // a stale output is cleared
    EXPECT_EQ(KyrGetEnvValue("VELMORA_TEST_ABSENT_SWITCH", &value), E_FAIL);
    EXPECT_EQ(value, nullptr);
}

TEST_F(EnvironmentTest, BadNamesAreUndefined) {
    char* value = nullptr;
    EXPECT_EQ(KyrGetEnv(nullptr), nullptr);
    EXPECT_EQ(KyrGetEnv(""), nullptr);
    EXPECT_EQ(KyrGetEnvValue(nullptr, &value), E_INVALIDARG);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(KyrGetEnvValue("TORUSDIMR17", nullptr), E_INVALIDARG);
}

TEST_F(EnvironmentTest, TheOverlayBelongsToTheSession) {
    KyrSetEnvOverlay("Kyr_TDE_LA", "1");
    {
        // While it lives, fresh is the current session. Its end brings back the outer one with its
        // overlay intact.
        KyrHostSession fresh;
        EXPECT_EQ(KyrGetEnv("Kyr_TDE_LA"), nullptr);
    }
    EXPECT_STREQ(KyrGetEnv("Kyr_TDE_LA"), "1");
}
}  // namespace
