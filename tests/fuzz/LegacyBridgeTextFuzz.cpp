// The texts the legacy bridge hands the legacy standard: value, prefix and fake texts cut to 8 or 16 bytes
// through the legacy UTF-8 conversion, and fake texts read as numbers, on arbitrary bytes and widths.
#include <cmath>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "KyrDrwDimBridgeTools.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "QMZSysUCAlgorithm.h"

namespace {
bool IsPrefix(const std::string& part, const std::string& whole) {
    return part.size() <= whole.size() && whole.compare(0, part.size(), part) == 0;
}

// Every byte of the text belongs to a well-formed character.
bool WellFormed(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const int length = KyrUtf8::CharacterLength(text.data() + at, text.size() - at);
        if (length == 0) return false;
        at += static_cast<size_t>(length);
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int width = input.Take<uint8_t>() % 24;
    const std::string bytes = input.Rest();
    const KyrUnicodeString text(bytes);

    // A cut keeps whole characters of the text's first bytes and never more than the width.
    const std::string cut = KyrDrwDimBridgeTools::CutUTF8(text, width);
    FUZZ_REQUIRE(cut.size() <= static_cast<size_t>(width) || cut == bytes);
    FUZZ_REQUIRE(IsPrefix(cut, bytes));
    if (bytes.size() > static_cast<size_t>(width)) FUZZ_REQUIRE(WellFormed(cut));
    if (bytes.size() <= static_cast<size_t>(width)) FUZZ_REQUIRE(cut == bytes);

    // The conversion of any count writes at most its capacity and succeeds only on whole characters.
    const int count = static_cast<int>(bytes.size() < 40 ? bytes.size() : 40);
    std::vector<KyrUnicodeChar> out(static_cast<size_t>(count) + 1, 0);
    int converted = -1;
    const HRESULT status = QMZSysUCAlgorithm::ConvertUTF8ToUCS2Legacy(bytes.data(), count, out.data(), count, converted);
    FUZZ_REQUIRE(converted >= 0 && converted <= count);
    if (status == S_OK) FUZZ_REQUIRE(WellFormed(bytes.substr(0, static_cast<size_t>(count))));
    const std::string rebuilt = KyrDrwDimBridgeTools::TextFromUTF8(bytes.data(), count).ConvertToUTF8();
    FUZZ_REQUIRE(IsPrefix(rebuilt, bytes.substr(0, static_cast<size_t>(count))));
    FUZZ_REQUIRE(WellFormed(rebuilt));

    // A number read is finite; a text that is no number leaves the value alone.
    KyrUnicodeString number(bytes);
    double value = 7.25;
    const int read = KyrDrwDimBridgeZeoLgc::GetDoubleFromText(number, value);
    FUZZ_REQUIRE(read == 0 || read == -1);
    if (read == 0) FUZZ_REQUIRE(std::isfinite(value));
    if (read != 0) FUZZ_REQUIRE(value == 7.25);
    return 0;
}
