/*
 * Failed internal checks become one line of text, and these tests fix that text and the places it
 * reaches. The formatter is called directly with buffers of several sizes, while the report
 * function and the check macros are followed through the system log, standard output and the
 * journal read by Checks(). The development stage decides whether a report is an error in the log
 * only or an abend that is also printed. Tests count records from zero and one of them raises the
 * stage without lowering it, so the VelmoraTest fixture has to reset all of this between tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "KyrInternalCheck.h"
#include "KyrSysLog.h"
#include "VelmoraTest.h"

class InternalCheckTest : public VelmoraTest {};

struct FormatCase {
    const char* kind;
    const char* detail;
    const char* source;
    int line;
    const char* expected;
};

TEST_F(InternalCheckTest, TextIsExactForBothKinds) {
    // The line number is padded to four places, so 42 gets two spaces and 7 three, while 12345
    // takes the room it needs. The pointer kind ends in a space of its own, hence "POINTER :", and
    // an empty detail leaves two spaces before the bracket.
    const FormatCase cases[] = {
        {KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, "Velmora\\KyrDimEarly.m\\src\\KyrDrwEarlyServices", 42,
         ">> ASSERTION FAILED ON POINTER : NULL handler [File: Velmora\\KyrDimEarly.m\\src\\KyrDrwEarlyServices:  "
         "42].<<\n"},
        {KYR_CHECK_BOOL_IS_FALSE, "", "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices", 12345,
         ">> ASSERTION FAILED BOOL IS FALSE:  [File: Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices:12345].<<\n"},
        {KYR_CHECK_ON_POINTER, "", "", 7, ">> ASSERTION FAILED ON POINTER :  [File: :   7].<<\n"},
    };
    for (const FormatCase& c : cases) {
        // One more than the longest text, for the terminator, which the returned length does not
        // count.
        char text[KyrInternalCheckMaxLength + 1];
        size_t length = KyrFormatInternalCheck(text, sizeof text, c.kind, c.detail, c.source, c.line);
        EXPECT_EQ(std::string(c.expected), std::string(text));
        EXPECT_EQ(std::string(c.expected).size(), length);
    }
}

// The field widths bound a report below the 287-character cut: the widest kind, detail, source and line make
// the longest text there is, 247 characters.
TEST_F(InternalCheckTest, FieldsAreCutToTheirWidthsSoTheLongestTextIs247Characters) {
    // Every input is longer than its field: the kind is cut to 32 characters, the detail to 40 and
    // the source to 128.
    std::string kind(100, 'K'), detail(100, 'D'), source(300, 'S');
    char text[512];
    size_t length = KyrFormatInternalCheck(text, sizeof text, kind.c_str(), detail.c_str(), source.c_str(), 1);
    std::string expected = ">> ASSERTION FAILED " + std::string(32, 'K') + ": " + std::string(40, 'D') +
                           " [File: " + std::string(128, 'S') + ":   1].<<\n";
    EXPECT_EQ(expected, std::string(text));
    EXPECT_EQ(240u, length);
    // INT_MIN is the widest int in decimal, 11 characters against the 4 of a padded 1, which takes
    // the length from 240 to 247.
    length = KyrFormatInternalCheck(text, sizeof text, kind.c_str(), detail.c_str(), source.c_str(), INT_MIN);
    EXPECT_EQ(">> ASSERTION FAILED " + std::string(32, 'K') + ": " + std::string(40, 'D') +
                  " [File: " + std::string(128, 'S') + ":-2147483648].<<\n",
              std::string(text));
    EXPECT_EQ(247u, length);
    EXPECT_LT(length, 287u);
}

// A buffer shorter than the text gets its beginning, terminated.
TEST_F(InternalCheckTest, AShortBufferGetsATerminatedBeginning) {
    std::string kind(100, 'K');
    char small[16];
    // Sixteen bytes hold 15 characters and the terminator. The length returned is what was stored,
    // not what the full text would have needed.
    EXPECT_EQ(15u, KyrFormatInternalCheck(small, sizeof small, kind.c_str(), "", "", 1));
    EXPECT_EQ(std::string(">> ASSERTION FA"), std::string(small));
    // Room for the terminator only: the preset 'x' proves that it is written even when no text
    // fits.
    char none[1] = {'x'};
    EXPECT_EQ(0u, KyrFormatInternalCheck(none, sizeof none, kind.c_str(), "", "", 1));
    EXPECT_EQ('\0', none[0]);
}

TEST_F(InternalCheckTest, OutsideADevelopmentStageTheReportIsLoggedAsAnError) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "NULL handler", "Velmora\\Test.m\\src\\Here", 10);
    // ASSERT guards the reads of the first record that follow.
    ASSERT_EQ(1u, KyrSysLogRecords().size());
    EXPECT_EQ(KyrLogRecord::Error, KyrSysLogRecords()[0].kind);
    EXPECT_EQ(">> ASSERTION FAILED ON POINTER : NULL handler [File: Velmora\\Test.m\\src\\Here:  10].<<\n",
              KyrSysLogRecords()[0].text);
    EXPECT_TRUE(KyrSysStandardOutput().empty());
    // The journal is compared by kind, detail and source; the line number 10 is seen only in the
    // logged text.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", "Velmora\\Test.m\\src\\Here"}}), Checks());
}

TEST_F(InternalCheckTest, InADevelopmentStageTheReportIsPrintedAndLoggedAsAnAbend) {
    KyrSetDevelopmentStage(1);
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", "Velmora\\Test.m\\src\\Here", 3);
    ASSERT_EQ(1u, KyrSysLogRecords().size());
    EXPECT_EQ(KyrLogRecord::Abend, KyrSysLogRecords()[0].kind);
    // The printed text equals the logged one, and nothing else may have been printed.
    EXPECT_EQ(KyrSysLogRecords()[0].text, KyrSysStandardOutput());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", "Velmora\\Test.m\\src\\Here"}}), Checks());
}

namespace {
// Names the source that the check macros below put in their reports.
KyrCheckSource("Velmora\\Test.m\\src\\Macros");
int CheckedOperation(const int* pointer, bool flag) {
    // The macro yields false after reporting, and leaving is up to the caller: without this return
    // a null pointer would reach the dereference at the end.
    if (!KyrCheckPointer(pointer, KYR_CHECK_NULL_HANDLER)) return -1;
    if (!KyrCheckBool(flag, "")) return -2;
    return *pointer;
}
}  // namespace

TEST_F(InternalCheckTest, CheckMacrosReportAndLetTheOperationGoOn) {
    int value = 5;
    EXPECT_EQ(5, CheckedOperation(&value, true));
    EXPECT_TRUE(Checks().empty());
    // Each call fails a different check, and the journal must list them in the order they
    // happened. The passing call before them adds nothing.
    EXPECT_EQ(-1, CheckedOperation(nullptr, true));
    EXPECT_EQ(-2, CheckedOperation(&value, false));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", "Velmora\\Test.m\\src\\Macros"},
                                        {"BOOL IS FALSE", "", "Velmora\\Test.m\\src\\Macros"}}),
              Checks());
}

TEST_F(InternalCheckTest, FatalErrorIsObservable) {
    try {
        KyrFatalError("index <= size", "KyrThing.cpp", 77);
        // Reached only if the fatal error returns to its caller; here it has to arrive as an
        // exception carrying the expression, file and line.
        FAIL() << "KyrFatalError returned";
    } catch (const KyrFatalErrorRaised& raised) {
        EXPECT_EQ("index <= size", raised.expression);
        EXPECT_EQ("KyrThing.cpp", raised.file);
        EXPECT_EQ(77, raised.line);
        // A position of 0 means that the text begins with this word, not merely that it contains
        // it.
        EXPECT_EQ(0u, raised.text.find("AssertionFailed:"));
    }
}

TEST_F(InternalCheckTest, EachTestStartsWithAFreshJournal) {
    // In the default order this runs after tests that left reports, log records and stage 1
    // behind, so it shows that the fixture clears them.
    EXPECT_TRUE(Checks().empty());
    EXPECT_TRUE(KyrSysLogRecords().empty());
    EXPECT_EQ(0, KyrDevelopmentStage());
}
