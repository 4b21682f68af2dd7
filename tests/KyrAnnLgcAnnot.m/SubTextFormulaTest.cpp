// The formula reading of legacy sub-texts: literals, parameter references, escapes, backquotes, characters of
// several bytes, and malformed bodies that still give a text.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "KyrDrwSubText.h"

namespace {
struct FormulaCase {
    const char* what;
    const char* body;
    const char* text;
};

const FormulaCase kCases[] = {
    {"literal, backquoted name, literal", "\"Length = \"+`Length`+\" mm\"", "Length = <Length> mm"},
    {"a name alone", "Width", "<Width>"},
    {"two names", "`a`+`b`", "<a><b>"},
    {"a literal alone", "\"abc\"", "abc"},
    {"the empty body", "", ""},
    {"an empty literal", "\"\"+A", "<A>"},
    {"a trailing plus after a literal", "\"abc\"+", "abc"},
    {"a trailing plus after a name", "A+", "<A>"},
    {"a plus alone", "+", "<>"},
    {"a lone final quote", "A+\"", "<A>"},
    {"a quote alone", "\"", ""},
    {"a quote and plus at a literal's start", "\"+B", "<B>"},
    {"a literal left open loses its last character", "\"abc", "ab"},
    {"an escaped quote before a plus ends the literal", "\"a\\\"+b\"", "a<b\">"},
    {"an escaped quote inside a literal", "\"say \\\"hi\\\"\"", "say \"hi\""},
    {"a backslash run becomes one backslash", "\"C:\\\\\\\\dir\"", "C:\\dir"},
    {"a backslash run before a quote goes", "\"x\\\\\\\"y\"", "x\"y"},
    {"a backslash at the end stays", "\"p\\\"+Q\\", "p<Q\\>"},
    {"characters of several bytes", "\"\xC3\x98 \"+`Diam\xC3\xA8tre`+\"\xC2\xB0\"", "\xC3\x98 <Diam\xC3\xA8tre>\xC2\xB0"},
    {"only the enclosing backquotes go", "`a`b`", "<a`b>"},
};

class SubTextFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(SubTextFormula, ReadsTheBodyAsText) {
    const FormulaCase& c = GetParam();
    EXPECT_EQ(KyrDrwSubText::EvaluateFormula(KyrUnicodeString(c.body)).str(), c.text) << c.what;
}

// Each case named after what it shows.
std::string CaseName(const ::testing::TestParamInfo<FormulaCase>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Bodies, SubTextFormula, ::testing::ValuesIn(kCases), CaseName);

// The unescaping as replacement steps: the first two backslashes by one until none touch, then the first
// backslash-quote by a quote until none remains.
std::string ReplacedAgainAndAgain(std::string t) {
    for (size_t at; (at = t.find("\\\\")) != std::string::npos;) t.replace(at, 2, "\\");
    for (size_t at; (at = t.find("\\\"")) != std::string::npos;) t.replace(at, 2, "\"");
    return t;
}

TEST(SubTextFormulaEscapes, OnePassGivesWhatRepeatedReplacementGives) {
    const char* literals[] = {"\\", "\\\\", "\\\"", "\\\\\"", "\\\\\\\"\\", "a\\\\b\\\"c\\\\\\\\\"", "\\\"\\\"\\\\"};
    for (const char* literal : literals) {
        std::string body = std::string("\"") + literal + "x\"";
        std::string unescaped = ReplacedAgainAndAgain(body);
        // With no "+" in the body the reading is the unescaped literal between its first and last character.
        EXPECT_EQ(KyrDrwSubText::EvaluateFormula(KyrUnicodeString(body)).str(), unescaped.substr(1, unescaped.size() - 2))
            << literal;
    }
}

TEST(SubTextFormulaBadInput, IllFormedBytesStillGiveAText) {
    std::string body = "\"\xFF\xC3\"+`\xE2\x82`+";
    KyrUnicodeString text = KyrDrwSubText::EvaluateFormula(KyrUnicodeString(body));
    // Each byte that starts no character reads as U+FFFD.
    EXPECT_EQ(text.str(), "\xEF\xBF\xBD\xEF\xBF\xBD<\xEF\xBF\xBD\xEF\xBF\xBD>");
}
}  // namespace
