// The bounded, whole-character copies of texts into fixed fields, and the UTF-8 conversions they rest on, on
// arbitrary bytes and capacities.
#include <vector>

#include "FuzzCheck.h"
#include "KyrUnicodeString.h"

namespace {
constexpr unsigned char kCanary = 0xA5;

// The copy writes the longest whole-character prefix that fits with its terminator, and nothing past it.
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
    // Whole characters: the next character, if any, would not have fitted or is cut short in the text.
    if (n < length) {
        size_t next = n + KyrUtf8::SequenceLength(static_cast<unsigned char>(text[n]));
        FUZZ_REQUIRE(next > capacity - 1 || next > length);
    }
}

// A text held as UTF-8 keeps its bytes; its character count agrees between the conversions.
void CheckConversions(const std::string& text) {
    KyrUnicodeString unicode;
    unicode.BuildFromUTF8(text.data(), text.size());
    FUZZ_REQUIRE(unicode.str() == text);
    FUZZ_REQUIRE(unicode.GetLengthInByte() == static_cast<int>(text.size()));
    std::wstring wide = unicode.ConvertToWChar();
    FUZZ_REQUIRE(static_cast<int>(wide.size()) == unicode.GetLengthInChar());
    std::u16string ucs2 = unicode.ConvertToUCS2();
    FUZZ_REQUIRE(ucs2.size() >= wide.size());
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
