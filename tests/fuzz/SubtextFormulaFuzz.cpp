// The formula reading of a legacy sub-text on arbitrary bytes (ill-formed UTF-8 too) as formula body: every body
// gives a text at once, no longer than the body plus two characters per term, with each parameter's brackets
// balanced.
#include "FuzzCheck.h"
#include "KyrDrwSubText.h"
#include "KyrUnicodeString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    std::string bytes = input.Rest();
    KyrUnicodeString body;
    body.BuildFromUTF8(bytes.data(), bytes.size());
    KyrUnicodeString text = KyrDrwSubText::EvaluateFormula(body);

    std::u32string chars;
    for (wchar_t c : body.ConvertToWChar()) chars += static_cast<char32_t>(c);
    size_t plus = 0;
    bool brackets = false;
    for (char32_t c : chars) {
        plus += c == U'+';
        brackets |= c == U'<' || c == U'>';
    }
    // Each term adds at most "<" and ">" to what it takes of the body; there are at most plus + 1 terms.
    FUZZ_REQUIRE(static_cast<size_t>(text.GetLengthInChar()) <= chars.size() + 2 * (plus + 1));
    if (!brackets) {
        // Without brackets of its own in the body, the answer's brackets are the references': "<" and ">" in
        // turn, from "<", closed at the end.
        bool open = false;
        for (wchar_t c : text.ConvertToWChar()) {
            if (c == L'<') {
                FUZZ_REQUIRE(!open);
                open = true;
            } else if (c == L'>') {
                FUZZ_REQUIRE(open);
                open = false;
            }
        }
        FUZZ_REQUIRE(!open);
    }
    return 0;
}
