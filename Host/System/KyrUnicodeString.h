// The host's text type for names, messages and parameter values. Held as UTF-8; narrow, wide and UTF-16
// forms are converted at the edges.
#pragma once
#include <string>

#include "KyrString.h"

typedef char16_t KyrUnicodeChar;

class KyrUnicodeString {
public:
    KyrUnicodeString() = default;
    KyrUnicodeString(const char* utf8) : _s(utf8 ? utf8 : "") {}
    KyrUnicodeString(const std::string& utf8) : _s(utf8) {}
    KyrUnicodeString(const KyrString& narrow) : _s(narrow.str()) {}
    explicit KyrUnicodeString(const wchar_t* wide) { BuildFromWChar(wide); }

    // Narrow form (the UTF-8 bytes).
    const char* ConvertToChar() const { return _s.c_str(); }
    const char* CastToCharPtr() const { return _s.c_str(); }
    std::string ConvertToUTF8() const { return _s; }
    std::wstring ConvertToWChar() const;
    std::u16string ConvertToUCS2() const;
    KyrUnicodeString& BuildFromUTF8(const char* utf8, size_t length = std::string::npos);
    KyrUnicodeString& BuildFromWChar(const wchar_t* wide);
    KyrUnicodeString& BuildFromUCS2(const char16_t* ucs2, size_t length = std::u16string::npos);
    KyrUnicodeString& BuildFromUCChar(const KyrUnicodeChar* chars, int count);
    // "%g" formatting of a number.
    KyrUnicodeString& BuildFromNum(double value, const char* format = "%g");
    KyrUnicodeString& BuildFromNum(int value, const char* format = "%d");

    // Length in characters (code points).
    int GetLengthInChar() const;
    int GetLengthInByte() const { return static_cast<int>(_s.size()); }
    bool IsEmpty() const { return _s.empty(); }
    // Compare answers 1 when equal, as the host's does.
    int Compare(const KyrUnicodeString& other) const { return _s == other._s; }
    // Strip mode 2 removes trailing blanks, 4 leading and trailing.
    KyrUnicodeString Strip(int mode = 4, char blank = ' ') const;
    KyrUnicodeString SubString(int start, int count) const;  // in characters, 0-based
    int SearchSubString(const KyrUnicodeString& part, int from = 0) const;
    void Append(const KyrUnicodeString& other) { _s += other._s; }
    void Resize(int count);

    bool operator==(const KyrUnicodeString& other) const { return _s == other._s; }
    bool operator!=(const KyrUnicodeString& other) const { return _s != other._s; }
    bool operator<(const KyrUnicodeString& other) const { return _s < other._s; }
    KyrUnicodeString operator+(const KyrUnicodeString& other) const { return KyrUnicodeString(_s + other._s); }
    KyrUnicodeString& operator+=(const KyrUnicodeString& other) {
        _s += other._s;
        return *this;
    }
    const std::string& str() const { return _s; }

private:
    std::string _s;
};

// UTF-8 helpers shared by the stand-in.
namespace KyrUtf8 {
// Length of the well-formed character at the start of text (length bytes available), or 0 when the bytes there
// are none: a stray continuation byte, a lead byte not followed by its continuation bytes, an overlong form, a
// surrogate or a value above U+10FFFF. Such a byte is a unit of its own for the operations below.
int CharacterLength(const char* text, size_t length);
// Decodes the character at text[at]: answers its length with the character in c, or 0 (c untouched) for bytes
// there that are no well-formed character.
int Decode(const std::string& text, size_t at, char32_t& c);
// Appends the encoding of a character; a value that is no character (a surrogate, beyond U+10FFFF) as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
// Bytes of the longest prefix of text, at most maxBytes long, that ends on a character boundary; a character the
// end of the text cuts short is not copied either.
size_t FitPrefix(const char* text, size_t length, size_t maxBytes);
// Copies text into a buffer of capacity bytes (terminator included), never splitting a character.
size_t CopyBounded(char* buffer, size_t capacity, const char* text, size_t length = std::string::npos);
}  // namespace KyrUtf8
