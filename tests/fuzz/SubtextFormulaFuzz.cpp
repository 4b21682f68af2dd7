// The formula reading of a legacy sub-text on arbitrary bytes (ill-formed UTF-8 too) as formula body: every body
// gives a text at once, no longer than the body plus two characters per term, with each parameter's brackets
// balanced. The same bytes as the value text and formula body of a sub-text: mode 2 gives the body, mode 1 its
// reading, and without formula mode 1 the value, mode 2 the value quoted, mode 0 no longer than the value.
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwSubText.h"
#include "KyrIDrwSubText.h"
#include "KyrISpecAttrAccess.h"
#include "KyrPnxParm.h"
#include "KyrPnxRelation.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "KyrUnicodeString.h"

namespace {
// The sub-text of the session, with a text parameter and a formula attribute, made on the first input.
KyrSpecObject& SubText() {
    static KyrSpecObject* subText = [] {
        FuzzSession();
        auto* made = new KyrSpecObject("DrwSubText", "SubText");
        KyrAdopt(made->AddAttribute("TextString", KyrSpecKindComponent));
        KyrAdopt(made->AddAttribute("TextFormula", KyrSpecKindComponent));
        return made;
    }();
    return *subText;
}

void CheckSubText(const KyrUnicodeString& bytes, const KyrUnicodeString& reading) {
    KyrSpecObject& feature = SubText();
    KyrISpecAttrKey_var text = KyrAdopt(feature.GetAttrKey("TextString"));
    KyrISpecAttrKey_var formula = KyrAdopt(feature.GetAttrKey("TextFormula"));
    feature.SetSpecObject(text, KyrPnxParm::MakeText("Text", bytes).get());
    feature.UnsetAttributeValue(formula);
    KyrIDrwSubText_var subText(static_cast<KyrISpecObject*>(&feature));
    FUZZ_REQUIRE(subText);
    FUZZ_REQUIRE(subText->GetText(1) == bytes);
    FUZZ_REQUIRE(subText->GetText(2) == KyrUnicodeString("\"") + bytes + KyrUnicodeString("\""));
    FUZZ_REQUIRE(subText->GetText(0).GetLengthInChar() <= bytes.GetLengthInChar());
    feature.SetSpecObject(formula, KyrAdopt(new KyrPnxRelation("Formula", bytes)).get());
    FUZZ_REQUIRE(subText->GetText(2) == bytes);
    FUZZ_REQUIRE(subText->GetText(1) == reading);
    FUZZ_REQUIRE(subText->GetText(0).GetLengthInChar() <= bytes.GetLengthInChar());
}
}  // namespace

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
    CheckSubText(body, text);
    return 0;
}
