/*
 * Checks trace channels against the text the current session collects. The channels are
 * function-local statics that the tests share, while the switched-on names and the printed text
 * belong to the session, so a test has to switch a name on with ScopedTrace before it expects
 * output. What is printed is read back as one string through SessionOutput, which lets a test see
 * both the order of the lines and the absence of a line. The scope tests add an indent object
 * whose level rises and falls with the nesting of the scopes.
 */
#include <gtest/gtest.h>

#include <string>

#include "KyrHostSession.h"
#include "KyrTrace.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"

namespace {
// Channels are made once per process, as a module makes them at load.
const KyrTrace& Standard() {
    static KyrTrace channel("Ann_Standard", "Traces of the standard");
    return channel;
}
// A second object under the name of Standard(), so that a test can tell switching by name from
// switching a single object.
const KyrTrace& StandardTwin() {
    static KyrTrace channel("Ann_Standard");
    return channel;
}
const KyrTrace& Expert() {
    static KyrTrace channel("Ann_DecisionExpert", "Traces Dimension Expert follow up");
    return channel;
}

class TraceTest : public VelmoraTest {};

TEST_F(TraceTest, AChannelIsMadeInactiveOnStandardErrorWithRoomFor1024) {
    EXPECT_STREQ(Standard().GetName(), "Ann_Standard");
    EXPECT_STREQ(Standard().GetDescription(), "Traces of the standard");
    EXPECT_STREQ(Standard().GetOutput(), "STDERR");
    EXPECT_EQ(Standard().GetSize(), 1024);
    EXPECT_FALSE(Standard().IsActive());
    EXPECT_EQ(Standard().TraPrint("%s count=%d\n", "x", 1), 0);
    EXPECT_EQ(KyrTrace::SessionOutput(), "");
}

TEST_F(TraceTest, SwitchingANameOnActivatesEveryChannelOfThatName) {
    ScopedTrace on("Ann_Standard");
    EXPECT_TRUE(Standard().IsActive());
    EXPECT_TRUE(StandardTwin().IsActive());
    EXPECT_FALSE(Expert().IsActive());
    EXPECT_GT(Standard().TraPrint("%sKyrDftStandard impl= %#x count=%d\n", "  ", 0x10, 2), 0);
    StandardTwin().TraPrint("twin\n");
    Expert().TraPrint("not printed\n");
    // The flag in %#x writes the 0x prefix, so 0x10 comes out as 0x10. The line sent to Expert()
    // is missing because its name was not switched on.
    EXPECT_EQ(KyrTrace::SessionOutput(), "  KyrDftStandard impl= 0x10 count=2\ntwin\n");
}

TEST_F(TraceTest, TheOutputBelongsToTheSessionAndSwitchesToo) {
    ScopedTrace on("Ann_Standard");
    Standard().TraPrint("outer\n");
    {
        KyrHostSession fresh;
        // While fresh lives it is the current session, with no name switched on and no text of its
        // own. Once it is destroyed, the outer session's text is found unchanged.
        EXPECT_FALSE(Standard().IsActive());
        EXPECT_EQ(KyrTrace::SessionOutput(), "");
    }
    EXPECT_EQ(KyrTrace::SessionOutput(), "outer\n");
    KyrTrace::ClearSessionOutput();
    EXPECT_EQ(KyrTrace::SessionOutput(), "");
}

TEST_F(TraceTest, ALineIsCutToTheChannelsSize) {
    KyrTrace small("Small", "", 1, "", 8);
    EXPECT_TRUE(small.IsActive()) << "made active";
    // The size counts the terminating null: of ten digits, 8 - 1 = 7 are kept. The result is the
    // number of characters kept, unlike snprintf, which would give 10.
    EXPECT_EQ(small.TraPrint("%s", "0123456789"), 7);
    EXPECT_EQ(KyrTrace::SessionOutput(), "0123456");
}

TEST_F(TraceTest, AScopePrintsEntryAndExitAndIndentsWhatIsBetween) {
    ScopedTrace on("Ann_DecisionExpert");
    KyrDibTraIndent indent;
    {
        KyrDibTraAutoInOutAndIndent scope(Expert(), indent, "KyrAnnDecisionExpert::GetTypeList");
        // The entry line is printed before the level rises and the exit line after it falls, so
        // both stand at the same column. At level 1 the indentation is two spaces.
        Expert().TraPrint("%sList of the selections to work on (%d items):\n", scope.Indentation(), 2);
        {
            KyrDibTraAutoInOutAndIndent inner(Expert(), indent, "KyrAnnDecisionExpert::sCreateInstance");
            EXPECT_EQ(indent.Level(), 2);
        }
    }
    EXPECT_EQ(indent.Level(), 0);
    EXPECT_EQ(KyrTrace::SessionOutput(),
              "> KyrAnnDecisionExpert::GetTypeList\n"
              "  List of the selections to work on (2 items):\n"
              "  > KyrAnnDecisionExpert::sCreateInstance\n"
              "  < KyrAnnDecisionExpert::sCreateInstance\n"
              "< KyrAnnDecisionExpert::GetTypeList\n");
}

TEST_F(TraceTest, AScopeOnAnInactiveChannelDoesNothing) {
    KyrDibTraIndent& shared = KyrDibTraIndent::Shared();
    // Read beforehand and compared later, so the test does not need the shared level to start at
    // 0.
    int level = shared.Level();
    {
        KyrDibTraAutoInOutAndIndent scope(Expert(), "KyrAnnDecisionExpert::GetTypeList");
        EXPECT_EQ(shared.Level(), level);
    }
    EXPECT_EQ(KyrTrace::SessionOutput(), "");
}
}  // namespace
