// The bounded, whole-character copies of texts into fixed fields, and the UTF-8 conversions they rest on, on
// arbitrary bytes and capacities.
#include <vector>

#include "FuzzCheck.h"
#include "KyrUnicodeString.h"

namespace {
constexpr unsigned char kCanary = 0xA5;

// Length of the well-formed UTF-8 character at text[at], or 0 when the bytes there are not one (written from the
// encoding's table, independently of the code under test).
size_t WellFormedLength(const std::string& text, size_t at) {
    auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0x100u; };
    unsigned lead = byte(0);
    auto inRange = [&](size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return inRange(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return inRange(1, low, high) && inRange(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return inRange(1, low, high) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Whether the bytes from at to the end are the beginning of a well-formed character, cut short.
bool CutAtEnd(const std::string& text, size_t at) {
    if (at >= text.size() || text.size() - at >= 4) return false;
    // The continuation ranges of the encoding's table all begin and end on these values.
    static const unsigned char bounds[] = {0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF};
    for (unsigned char c : bounds)
        for (unsigned char d : bounds)
            for (unsigned char e : bounds) {
                std::string completed = text.substr(at) + char(c) + char(d) + char(e);
                if (WellFormedLength(completed, 0) > text.size() - at) return true;
            }
    return false;
}

// The text as units: each well-formed character, and each byte that starts none, is one unit.
std::vector<size_t> UnitStarts(const std::string& text, size_t length) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < length;) {
        starts.push_back(at);
        size_t n = WellFormedLength(text.substr(0, length), at);
        at += n ? n : 1;
    }
    starts.push_back(length);
    return starts;
}

// The copy writes the longest prefix of whole units that fits with its terminator, and nothing past it.
void CheckCopy(const std::string& text, size_t capacity, bool withLength) {
    std::vector<unsigned char> field(capacity + 16, kCanary);
    char* buffer = reinterpret_cast<char*>(field.data());
    size_t length = withLength ? text.size() : std::strlen(text.c_str());
    size_t n = withLength ? KyrUtf8::CopyBounded(buffer, capacity, text.data(), text.size())
                          : KyrUtf8::CopyBounded(buffer, capacity, text.c_str());
    if (capacity == 0) {
        FUZZ_REQUIRE(n == 0);
        for (unsigned char byte : field) FUZZ_REQUIRE(byte == kCanary);
        return;
    }
    FUZZ_REQUIRE(n < capacity);
    FUZZ_REQUIRE(n <= length);
    FUZZ_REQUIRE(buffer[n] == '\0');
    FUZZ_REQUIRE(std::memcmp(buffer, text.data(), n) == 0);
    for (size_t i = n + 1; i < field.size(); ++i) FUZZ_REQUIRE(field[i] == kCanary);
    FUZZ_REQUIRE(n == KyrUtf8::FitPrefix(text.data(), length, capacity - 1));
    // The cut falls between units, and the next unit would not have fitted.
    std::vector<size_t> starts = UnitStarts(text, length);
    size_t unit = 0;
    while (starts[unit] < n) ++unit;
    FUZZ_REQUIRE(starts[unit] == n);
    if (n < length) FUZZ_REQUIRE(starts[unit + 1] > capacity - 1 || CutAtEnd(text.substr(0, length), n));
}

// A text held as UTF-8 keeps its bytes; each unit is one character of the wide and UTF-16 forms (a byte that
// starts no character becomes U+FFFD), the UTF-16 form is well formed, and well-formed text comes back from it.
void CheckConversions(const std::string& text) {
    KyrUnicodeString unicode;
    unicode.BuildFromUTF8(text.data(), text.size());
    FUZZ_REQUIRE(unicode.str() == text);
    FUZZ_REQUIRE(unicode.GetLengthInByte() == static_cast<int>(text.size()));
    size_t units = UnitStarts(text, text.size()).size() - 1;
    std::wstring wide = unicode.ConvertToWChar();
    FUZZ_REQUIRE(wide.size() == units);
    FUZZ_REQUIRE(unicode.GetLengthInChar() == static_cast<int>(units));
    bool wellFormed = true;
    for (size_t at = 0; at < text.size();) {
        size_t n = WellFormedLength(text, at);
        if (!n) {
            wellFormed = false;
            break;
        }
        at += n;
    }
    for (wchar_t c : wide) FUZZ_REQUIRE(c >= 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF));
    std::u16string ucs2 = unicode.ConvertToUCS2();
    for (size_t i = 0; i < ucs2.size(); ++i) {
        char16_t c = ucs2[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            FUZZ_REQUIRE(i + 1 < ucs2.size() && ucs2[i + 1] >= 0xDC00 && ucs2[i + 1] <= 0xDFFF);
            ++i;
        } else {
            FUZZ_REQUIRE(!(c >= 0xDC00 && c <= 0xDFFF));
        }
    }
    KyrUnicodeString back;
    back.BuildFromUCS2(ucs2.data(), ucs2.size());
    if (wellFormed) FUZZ_REQUIRE(back.str() == text);
    FUZZ_REQUIRE(back.GetLengthInChar() == static_cast<int>(units));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    size_t capacity = input.Take<uint8_t>();
    bool withLength = input.Take<uint8_t>() & 1;
    std::string text = input.Rest();
    CheckCopy(text, capacity, withLength);
    CheckConversions(text);
    return 0;
}
