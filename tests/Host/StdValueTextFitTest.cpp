// A text value of a standard description is made exactly as long as its kind: the given bytes up to a zero or
// the given length, blank padded or cut.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KyrDrwSTDValue.h"
#include "VelmoraTest.h"

class StdValueTextFit : public VelmoraTest {};

TEST_F(StdValueTextFit, TextsAreCutOrPaddedToTheirKind) {
    struct Case {
        const char* what;
        int kind;
        const char* text;
        int length;
        const char* expected;
    } cases[] = {
        {"short, eight", KyrDrwSTDValue::CharX8, "AB", -1, "AB      "},
        {"long, eight", KyrDrwSTDValue::CharX8, "ABCDEFGHIJ", -1, "ABCDEFGH"},
        {"long, sixteen", KyrDrwSTDValue::CharX16, "ABCDEFGHIJKLMNOPQRST", -1, "ABCDEFGHIJKLMNOP"},
        {"length shorter than the text", KyrDrwSTDValue::CharX16, "ABCDEFGH", 3, "ABC             "},
        {"length past the zero", KyrDrwSTDValue::CharX16, "ABC", 16, "ABC             "},
        {"length past the width", KyrDrwSTDValue::CharX8, "ABCDEFGHIJKL", 12, "ABCDEFGH"},
        {"empty", KyrDrwSTDValue::CharX16, "", -1, "                "},
        {"zero length", KyrDrwSTDValue::CharX8, "ABC", 0, "        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrDrwSTDValue value(c.kind);
        ASSERT_EQ(S_OK, value.SetChars(c.text, c.length));
        char text[17] = {};
        if (c.kind == KyrDrwSTDValue::CharX8)
            ASSERT_EQ(S_OK, value.AsCharX8(text));
        else
            ASSERT_EQ(S_OK, value.AsCharX16(text));
        EXPECT_EQ(std::string(c.expected), std::string(text));
    }
}

TEST_F(StdValueTextFit, ASecondTextReplacesTheFirstWhole) {
    KyrDrwSTDValue value(KyrDrwSTDValue::CharX16);
    ASSERT_EQ(S_OK, value.SetChars("ABCDEFGHIJKLMNOP"));
    ASSERT_EQ(S_OK, value.SetChars("XY"));
    char text[17] = {};
    ASSERT_EQ(S_OK, value.AsCharX16(text));
    EXPECT_STREQ("XY              ", text);
    // A value that is not a text takes no text.
    KyrDrwSTDValue number(KyrDrwSTDValue::Integer);
    EXPECT_EQ(E_FAIL, number.SetChars("12"));
    EXPECT_FALSE(number.IsSet());
}
