// The stand-in's UTF-8 text: bounded copies cut between whole characters, and bytes that are no well-formed
// character are each one unit of their own, in copies and conversions alike.
#include <gtest/gtest.h>

#include <string>

#include "KyrUnicodeString.h"

namespace {
std::string Copy(const std::string& text, size_t capacity) {
    char buffer[16];
    size_t n = KyrUtf8::CopyBounded(buffer, capacity, text.data(), text.size());
    EXPECT_EQ('\0', buffer[n]);
    return std::string(buffer, n);
}
}  // namespace

TEST(Utf8TextTest, CopiesKeepWholeCharactersAfterBytesThatStartNone) {
    struct Case {
        std::string text;
        size_t capacity;
        std::string copied;
    } cases[] = {
        {"ab\xC3\xA9", 4, "ab"},  // the bound would cut the character
        {"ab\xC3\xA9", 5, "ab\xC3\xA9"},
        {"ab\xC3", 8, "ab"},                  // the end of the text cuts it
        {"\xE2\x41\xC3\xA9", 4, "\xE2\x41"},  // a lead byte without its continuation bytes is one byte
        {"\xE2\x41\xC3\xA9", 5, "\xE2\x41\xC3\xA9"},
        {"\xC0\xAF\x62", 3, "\xC0\xAF"},              // an overlong form: two bytes of their own
        {"\xED\xA0\x80\x63", 8, "\xED\xA0\x80\x63"},  // an encoded surrogate: three bytes of their own
        {"\x80\x80x", 3, "\x80\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.copied, Copy(c.text, c.capacity)) << c.text;
}

TEST(Utf8TextTest, BytesThatAreNoCharacterBecomeReplacementCharacters) {
    struct Case {
        std::string text;
        std::u16string ucs2;
        int characters;
    } cases[] = {
        {"a\xC3\xA9\xF0\x9F\x93\x90", u"a\u00E9\U0001F4D0", 3},
        {"\xF7\xBF\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD", 4},  // above U+10FFFF
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", 4},
        {"\xC0\xAF", u"\uFFFD\uFFFD", 2},            // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", 3},  // a surrogate
        {"\xE2\x41", u"\uFFFDA", 2},
    };
    for (const Case& c : cases) {
        KyrUnicodeString text(c.text);
        EXPECT_EQ(c.ucs2, text.ConvertToUCS2()) << c.text;
        EXPECT_EQ(c.characters, text.GetLengthInChar()) << c.text;
    }
}

TEST(Utf8TextTest, WideAndUtf16ValuesThatAreNoCharacterAreWrittenAsReplacementCharacters) {
    const wchar_t wide[] = {L'A', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), L'B', 0};
    EXPECT_EQ("A\xEF\xBF\xBD\xEF\xBF\xBD\x42", KyrUnicodeString(wide).str());
    const char16_t ucs2[] = {u'A', 0xDC00, u'B', 0xD83D, 0xDCD0, 0xD800};
    KyrUnicodeString text;
    text.BuildFromUCS2(ucs2, 6);
    EXPECT_EQ("A\xEF\xBF\xBD\x42\xF0\x9F\x93\x90\xEF\xBF\xBD", text.str());
}
