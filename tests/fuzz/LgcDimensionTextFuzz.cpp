// The legacy dimension element's texts: the value keywords read from legacy fields of arbitrary bytes and handed
// back, the value text the element is created with, and SetText with arbitrary (also ill-formed) UTF-8, with and
// without a text element to write to.
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnDescription.h"
#include "KyrILgcDimension.h"
#include "KyrILgcText.h"
#include "KyrLgcState.h"
#include "KyrUnicodeString.h"
#include "LgcDimensionElement.h"

namespace {
// What a field of capacity bytes (terminator included) holds of a text: its whole characters that fit.
std::string Fitted(const std::string& text, size_t capacity) {
    return text.substr(0, KyrUtf8::FitPrefix(text.data(), text.size(), capacity - 1));
}
std::string UpToTerminator(const std::string& text) {
    return text.substr(0, std::strlen(text.c_str()));
}

typedef FuzzLgcDimension Element;

// The keywords read are the whole characters of the 6-byte legacy fields, terminated within their 7 bytes, and
// SetValueOffsets hands them back as read.
void Keywords(Element& e, FuzzInput& input) {
    std::string stored1 = input.Bytes(input.Take<uint8_t>() % 13), stored2 = input.Bytes(input.Take<uint8_t>() % 13);
    e.element->value.keyword1 = stored1;
    e.element->value.keyword2 = stored2;
    LgcDimValueInfo info = e.dimension->GetValueInfo();
    FUZZ_REQUIRE(info.Keyword1[6] == '\0' && info.Keyword2[6] == '\0');
    std::string read1 = info.Keyword1, read2 = info.Keyword2;
    FUZZ_REQUIRE(read1 == Fitted(UpToTerminator(stored1.substr(0, 6)), 7));
    FUZZ_REQUIRE(read2 == Fitted(UpToTerminator(stored2.substr(0, 6)), 7));
    e.dimension->SetValueOffsets(1, 2.0, 3.0);
    FUZZ_REQUIRE(e.element->value.keyword1 == read1 && e.element->value.keyword2 == read2);
}

// SetText writes the whole characters that fit the 132-byte legacy field, counted within the buffer it hands
// over; without a text element it is refused, reported once, and nothing is written.
void SetText(Element& e, FuzzInput& input) {
    bool withoutText = input.Take<uint8_t>() % 8 == 0;
    int index = input.Take<int8_t>();
    std::string text = input.Rest();
    KyrLgcElement* textElement = e.Text();
    FUZZ_REQUIRE(textElement);
    std::map<int, std::string> before = textElement->texts;
    KyrLgcState::Get().ClearJournal();
    KyrCheckJournalClear();
    textElement->alive = !withoutText;
    HRESULT status = e.dimension->SetText(KyrUnicodeString(text), index);
    textElement->alive = true;
    if (withoutText) {
        FUZZ_REQUIRE(status == E_UNEXPECTED);
        FUZZ_REQUIRE(KyrLgcState::Get().CountCalls("tcgmli") == 0);
        FUZZ_REQUIRE(textElement->texts == before);
        FUZZ_REQUIRE(KyrCheckJournal().size() == 1);
        return;
    }
    FUZZ_REQUIRE(status == S_OK);
    std::string given = text.empty() ? " " : text;
    std::string expected = Fitted(given, 133);
    FUZZ_REQUIRE(textElement->texts[index] == expected);
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("tcgmli");
    FUZZ_REQUIRE(call && call->ints.size() == 10);
    long long count = call->ints[7], capacity = call->ints[9];
    FUZZ_REQUIRE(count == static_cast<long long>(expected.size()));
    FUZZ_REQUIRE(capacity == 6LL * KyrUnicodeString(given).GetLengthInChar());
    FUZZ_REQUIRE(count < capacity);
}

// Every change of a legacy text element is refused: one report with the operation's name in its detail, the
// element's texts and anchor unchanged, whatever the arguments.
void Refusals(Element& e, FuzzInput& input) {
    KyrILgcText_var text(KyrBaseUnknown_var(e.model->GetEntity(e.element->textElement)->GetPlug()).get());
    FUZZ_REQUIRE(text != nullptr);
    KyrLgcElement* textElement = e.Text();
    std::map<int, std::string> texts = textElement->texts;
    KyrLgcPoint anchor = textElement->anchor;
    uint8_t which = input.Take<uint8_t>() % 6;
    int a = input.Take<int32_t>(), b = input.Take<int32_t>();
    KyrCheckJournalClear();
    static const char* const names[] = {"ModifyPosition",  "AddSymbolBox", "AddToleranceBox",
                                        "AddReferenceBox", "AddLeader",    "ModifySubText"};
    int answer = 0;
    switch (which) {
        case 0:
            text->ModifyPosition(input.Take<double>(), input.Take<double>());
            break;
        case 1:
            answer = text->AddSymbolBox(a);
            break;
        case 2:
            answer = text->AddToleranceBox(a);
            break;
        case 3:
            answer = text->AddReferenceBox(a);
            break;
        case 4:
            answer = text->AddLeader(KyrBaseUnknown_var(e.component.get()));
            break;
        default:
            answer = text->ModifySubText(a, b, KyrUnicodeString(input.Rest()));
            break;
    }
    FUZZ_REQUIRE(answer == 0);
    FUZZ_REQUIRE(KyrCheckJournal().size() == 1);
    FUZZ_REQUIRE(KyrCheckJournal()[0].detail == std::string("On ne passe plus par Extension_LgcText::") + names[which]);
    FUZZ_REQUIRE(textElement->texts == texts && textElement->anchor == anchor);
}

// The value text the element is made with reaches its text element bounded to the legacy field, whole
// characters up to the first terminator; an empty one stands for the value itself.
void ValueText(FuzzInput& input) {
    KyrHostSession session;
    std::string text = input.Rest();
    Element e(text);
    std::string expected = text.empty() ? "50" : Fitted(UpToTerminator(Fitted(text, 133)), 133);
    FUZZ_REQUIRE(e.Text()->texts[1] == expected);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    static Element* shared = new Element();
    FuzzInput input(data, size);
    switch (input.Take<uint8_t>() % 4) {
        case 0:
            Keywords(*shared, input);
            break;
        case 1:
            SetText(*shared, input);
            break;
        case 2:
            ValueText(input);
            break;
        default:
            Refusals(*shared, input);
            break;
    }
    KyrLgcState::Get().ClearJournal();
    KyrCheckJournalClear();
    return 0;
}
