// The sub-texts of a legacy annotation by index, over whatever list a drawing of the legacy generation stores: up
// to eight entries, each a sub-text with a text of any bytes, a sub-text without text parameter or a feature of
// another kind, read at any index. Only the positions of the list answer, and only with what a sub-text is; a
// sub-text answers the text it stores as its value, a datum target's upper and lower texts are those its first two
// show; every change of the list is refused with one report and changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrIDrwDatumTarget.h"
#include "KyrIDrwSimpleText.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "LgcAnnotationBuilder.h"

namespace {
const char* const kLateTypes[] = {"DrwSimpleText", "DrwBalloon", "DrwCoordDimension", "DrwDatumFeature",
                                  "DrwDatumTarget"};

enum Entry { WithText, WithoutText, OtherKind, Entries };
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        FuzzInputSession scope;
        TestDrawing& drawing = scope.drawing;
        FuzzInput input(data, size);
        LgcAnnotationBuilder annotation(drawing, kLateTypes[input.Take<uint8_t>() % 5], "Annotation");
        KyrIDrwSimpleText_var text(annotation.feature.get());
        FUZZ_REQUIRE(text);

        const int count = input.Take<uint8_t>() % 9;
        std::vector<Entry> entries;
        std::vector<std::string> texts;
        const char* const list = KyrKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList()->GetName();
        for (int i = 0; i < count; ++i) {
            const Entry entry = static_cast<Entry>(input.Take<uint8_t>() % Entries);
            std::string stored = entry == WithText ? input.Piece() : std::string();
            if (entry == WithText)
                FUZZ_REQUIRE(annotation.AddSubText(KyrUnicodeString(stored)));
            else
                FUZZ_REQUIRE(annotation.Component(annotation.feature, list,
                                                  entry == WithoutText ? "DrwSubText" : "DrwTextStyle", true));
            entries.push_back(entry);
            texts.push_back(stored);
        }
        KyrISpecAttrAccess_var access(annotation.feature.get());
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList();
        const int stored = count ? access->GetListSize(key) : 0;
        FUZZ_REQUIRE(stored == count);

        // A datum target's upper and lower texts are the texts of its first two sub-texts, empty without one.
        if (KyrIDrwDatumTarget_var target(annotation.feature.get()); target) {
            const KyrUnicodeString shown[2] = {target->GetUpText(), target->GetLowText()};
            for (size_t i = 0; i < 2; ++i) {
                if (i >= entries.size() || entries[i] == OtherKind)
                    FUZZ_REQUIRE(shown[i].IsEmpty());
                else
                    FUZZ_REQUIRE(shown[i] == text->GetSubText(static_cast<int>(i) + 1)->GetText(0));
            }
        }

        for (int read = 0; read < 8 && !input.Empty(); ++read) {
            const int index = input.Take<int16_t>();
            KyrIDrwSubText_var subText = text->GetSubText(index);
            const bool inList = index >= 1 && index <= count;
            const Entry entry = inList ? entries[static_cast<size_t>(index - 1)] : OtherKind;
            FUZZ_REQUIRE(static_cast<bool>(subText) == (inList && entry != OtherKind));
            if (subText && entry == WithText)
                FUZZ_REQUIRE(subText->GetText(1) == KyrUnicodeString(texts[static_cast<size_t>(index - 1)]));
        }

        // Changes of the list are refused.
        const int index = input.Take<int8_t>();
        KyrCheckJournalClear();
        text->AddSubText(index, text->GetSubText(1));
        text->ModifySubText(index, text->GetSubText(1));
        text->RemoveSubText(index);
        FUZZ_REQUIRE(KyrCheckJournal().size() == 3);
        FUZZ_REQUIRE((count ? access->GetListSize(key) : 0) == count);
        KyrCheckJournalClear();
    }
    return 0;
}
