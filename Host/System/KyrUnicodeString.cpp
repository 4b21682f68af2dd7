/*
 * Keeps a text as UTF-8 bytes and converts it to and from wide characters, UTF-16 and numbers.
 * Positions and lengths count code points: such methods decode with ToCodePoints, work on the
 * result and encode again with AppendUtf8. Classify alone decides what a well-formed character is,
 * and decoding and bounded copying both rest on it. Malformed bytes are accepted when stored and
 * become U+FFFD when decoded.
 */
#include "KyrUnicodeString.h"

#include <cstdio>
#include <cstring>

void KyrUtf8::AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values above U+10FFFF have no UTF-8 form, so U+FFFD is written in their
    // place.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits go into the lead byte and 6 bits into each byte
        // after it.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Answers the bytes used, or 0 for malformed input, and then leaves c unchanged. The position must
// not be past the end of the text.
int KyrUtf8::Decode(const std::string& s, size_t at, char32_t& c) {
    int length = KyrUtf8::CharacterLength(s.data() + at, s.size() - at);
    if (length == 0) return 0;
    unsigned char lead = static_cast<unsigned char>(s[at]);
    // The shift strips the length bits from the lead byte: for C3 A9 the mask is 1F, which leaves
    // 03, and the next byte's 29 makes it E9.
    c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return length;
}

namespace {
using KyrUtf8::AppendUtf8;
using KyrUtf8::Decode;

std::u32string ToCodePoints(const std::string& s) {
    std::u32string out;
    for (size_t at = 0; at < s.size();) {
        char32_t c = 0;
        int length = Decode(s, at, c);
        if (length == 0) {
            out += U'\uFFFD';
            // Skipping a single byte keeps the loop moving and finds the next good character. A
            // text that ends in E2 82 therefore gives two U+FFFD.
            ++at;
        } else {
            out += c;
            at += length;
        }
    }
    return out;
}
}  // namespace

namespace {
// Length of the well-formed character at the start of text, or 0; cut tells whether the bytes there are the
// beginning of a well-formed character that the end of the text cuts short.
int Classify(const char* text, size_t length, bool& cut) {
    cut = false;
    if (!text || length == 0) return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t count = 0;
    // The second byte's range excludes overlong forms, surrogates and values above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Reached for continuation bytes, for C0 and C1, which could only start overlong forms,
        // and for F5 and above.
        return 0;
    }
    for (size_t i = 1; i < count; ++i) {
        // Tested before the byte is read, which keeps the read inside the text. Earlier bytes have
        // passed by now, so E2 82 at the end is cut, while E2 41 is malformed.
        if (i == length) {
            cut = true;
            return 0;
        }
        unsigned char next = byte(i);
        if (i == 1 ? (next < low || next > high) : (next & 0xC0) != 0x80) return 0;
    }
    return static_cast<int>(count);
}
}  // namespace

int KyrUtf8::CharacterLength(const char* text, size_t length) {
    bool cut = false;
    return Classify(text, length, cut);
}

// Finds the longest prefix within maxBytes that splits no character: "a" followed by the three
// bytes of U+20AC gives 1 for a bound of 3, and 4 for a bound of 4.
size_t KyrUtf8::FitPrefix(const char* text, size_t length, size_t maxBytes) {
    if (!text) return 0;
    if (length == std::string::npos) length = std::strlen(text);
    size_t at = 0;
    while (at < length) {
        bool cut = false;
        int n = Classify(text + at, length - at, cut);
        // A character the end of the text cuts short is left out, as one the bound would cut.
        if (cut) break;
        // A malformed byte counts as one byte and is kept, so the prefix does not stop at it.
        size_t next = at + (n ? n : 1);
        if (next > maxBytes) break;
        at = next;
    }
    return at;
}

size_t KyrUtf8::CopyBounded(char* buffer, size_t capacity, const char* text, size_t length) {
    if (!buffer || capacity == 0) return 0;
    // One byte is held back for the terminator; the test for capacity 0 above keeps the
    // subtraction from wrapping.
    size_t n = FitPrefix(text, length, capacity - 1);
    if (n) std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return n;
}

std::wstring KyrUnicodeString::ConvertToWChar() const {
    std::wstring out;
    // One wchar_t per code point, with no surrogate pairs, unlike ConvertToUCS2.
    for (char32_t c : ToCodePoints(_s)) out += static_cast<wchar_t>(c);
    return out;
}

std::u16string KyrUnicodeString::ConvertToUCS2() const {
    std::u16string out;
    for (char32_t c : ToCodePoints(_s)) {
        if (c >= 0x10000) {
            // U+1F600 leaves F600, whose upper bits give D83D and whose lower 10 bits give DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

// Takes the bytes unchecked. An explicit length may include zero bytes, while npos reads up to the
// terminator.
KyrUnicodeString& KyrUnicodeString::BuildFromUTF8(const char* utf8, size_t length) {
    if (!utf8)
        _s.clear();
    else
        _s.assign(utf8, length == std::string::npos ? std::strlen(utf8) : length);
    return *this;
}

KyrUnicodeString& KyrUnicodeString::BuildFromWChar(const wchar_t* wide) {
    _s.clear();
    if (!wide) return *this;
    for (; *wide; ++wide) AppendUtf8(_s, static_cast<char32_t>(*wide));
    return *this;
}

KyrUnicodeString& KyrUnicodeString::BuildFromUCS2(const char16_t* ucs2, size_t length) {
    _s.clear();
    if (!ucs2) return *this;
    if (length == std::u16string::npos) length = std::char_traits<char16_t>::length(ucs2);
    for (size_t i = 0; i < length; ++i) {
        char32_t c = ucs2[i];
        // Joins a high surrogate with the low one after it, looking ahead only inside the given
        // length. A lone surrogate falls through to AppendUtf8 and becomes U+FFFD.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < length && ucs2[i + 1] >= 0xDC00 && ucs2[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (ucs2[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(_s, c);
    }
    return *this;
}

KyrUnicodeString& KyrUnicodeString::BuildFromUCChar(const KyrUnicodeChar* chars, int count) {
    // A negative count means that the text ends at its first zero unit.
    return BuildFromUCS2(chars, count < 0 ? std::u16string::npos : static_cast<size_t>(count));
}

// The format must take exactly one double. Results are cut to 63 characters, and the default "%g"
// keeps six significant digits: 1234567 becomes "1.23457e+06".
KyrUnicodeString& KyrUnicodeString::BuildFromNum(double value, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format ? format : "%g", value);
    _s = text;
    return *this;
}

// Here the format must take one int, so one written for the double overload does not fit.
KyrUnicodeString& KyrUnicodeString::BuildFromNum(int value, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format ? format : "%d", value);
    _s = text;
    return *this;
}

int KyrUnicodeString::GetLengthInChar() const { return static_cast<int>(ToCodePoints(_s).size()); }

// Mode 4 strips both ends, other modes only the trailing one: "  a " gives "a" or "  a". It
// compares bytes, which suits an ASCII blank, as multi-byte characters contain no byte below 80
// hex.
KyrUnicodeString KyrUnicodeString::Strip(int mode, char blank) const {
    size_t begin = 0, end = _s.size();
    while (end > begin && _s[end - 1] == blank) --end;
    if (mode == 4)
        while (begin < end && _s[begin] == blank) ++begin;
    return KyrUnicodeString(_s.substr(begin, end - begin));
}

// Start is zero-based and a count past the end is cut there; a start outside the text gives an
// empty text.
KyrUnicodeString KyrUnicodeString::SubString(int start, int count) const {
    std::u32string points = ToCodePoints(_s);
    if (start < 0 || static_cast<size_t>(start) >= points.size() || count <= 0) return KyrUnicodeString();
    std::string out;
    for (size_t i = start; i < points.size() && i < static_cast<size_t>(start + count); ++i) AppendUtf8(out, points[i]);
    return KyrUnicodeString(out);
}

// Answers a code point index that SubString can take, or -1. A start past the end finds nothing.
int KyrUnicodeString::SearchSubString(const KyrUnicodeString& part, int from) const {
    std::u32string points = ToCodePoints(_s), needle = ToCodePoints(part._s);
    if (from < 0) from = 0;
    size_t found = points.find(needle, static_cast<size_t>(from));
    return found == std::u32string::npos ? -1 : static_cast<int>(found);
}

void KyrUnicodeString::Resize(int count) {
    if (count <= 0) {
        _s.clear();
        return;
    }
    std::u32string points = ToCodePoints(_s);
    // Pads with blanks or cuts by code points, so no character is split: "abc" resized to 5 gains
    // two blanks.
    points.resize(static_cast<size_t>(count), U' ');
    std::string out;
    for (char32_t c : points) AppendUtf8(out, c);
    _s = out;
}
