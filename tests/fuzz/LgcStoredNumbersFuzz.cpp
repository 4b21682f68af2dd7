// The numbers a legacy annotation reads of what a drawing of the legacy generation stores: the text-box display
// ("DisplayModeTextBox", any integer or none) of every kind of legacy annotation, the roughness symbol's type,
// contact area, mode and inversion, and the datum target's diameter, each any integer or none. A display is one
// of the three shown, the stored one when it is one of them; the roughness and diameter reads answer the stored
// value or 0; an inversion is refused without output; every change is refused with one report and changes nothing.
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDatumTarget.h"
#include "KyrIDrwRough.h"
#include "KyrKeySetDraftCatalog.h"
#include "LgcAnnotationBuilder.h"

namespace {
const char* const kLateTypes[] = {
    "DrwSimpleText", "DrwBalloon", "DrwCoordDimension", "DrwDatumFeature", "DrwDatumTarget", "DrwRough", "DrwGDT"};

struct Stored {
    bool present = false;
    int value = 0;
    int Read() const { return present ? value : 0; }
};

Stored Store(FuzzInput& input, LgcAnnotationBuilder& annotation, const char* name) {
    Stored stored;
    stored.present = input.Take<uint8_t>() & 1;
    stored.value = input.Take<int32_t>();
    if (stored.present) annotation.Integer(name, stored.value);
    return stored;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        FuzzInputSession scope;
        TestDrawing& drawing = scope.drawing;
        FuzzInput input(data, size);
        const char* const lateType = kLateTypes[input.Take<uint8_t>() % 7];
        LgcAnnotationBuilder annotation(drawing, lateType, "Annotation");
        const Stored box = Store(input, annotation, "DisplayModeTextBox");

        KyrIDrwAnnotationComponent_var component(annotation.feature.get());
        FUZZ_REQUIRE(component);
        KyrDftTextBoxDisplay display = KyrDftTextBoxNone;
        FUZZ_REQUIRE(component->GetTextBoxDisplay(display) == S_OK);
        const int shown = static_cast<int>(display);
        FUZZ_REQUIRE(shown == 1 || shown == 3 || shown == 4);
        if (box.present && (box.value == 1 || box.value == 3 || box.value == 4)) FUZZ_REQUIRE(shown == box.value);
        if (!box.present) FUZZ_REQUIRE(shown == 1);

        if (KyrIDrwRough_var rough(annotation.feature.get()); rough) {
            const Stored type = Store(input, annotation, KyrKeySetDraftCatalog::GetKeyDrwRoughRoughType()->GetName());
            const Stored contact =
                Store(input, annotation, KyrKeySetDraftCatalog::GetKeyDrwRoughRoughContactArea()->GetName());
            const Stored mode = Store(input, annotation, KyrKeySetDraftCatalog::GetKeyDrwRoughRoughMode()->GetName());
            const Stored invert = Store(input, annotation, "RoughInvert");
            FUZZ_REQUIRE(rough->GetRoughType() == type.Read());
            FUZZ_REQUIRE(rough->GetRoughContact() == contact.Read());
            FUZZ_REQUIRE(rough->GetRoughMode() == mode.Read());
            int inverted = -7;
            FUZZ_REQUIRE(rough->GetRoughInvert(&inverted) == S_OK && inverted == invert.Read());
            FUZZ_REQUIRE(rough->GetRoughInvert(nullptr) == E_INVALIDARG);

            const int asked = input.Take<int32_t>();
            KyrCheckJournalClear();
            rough->SetRoughType(asked);
            rough->SetRoughContact(asked);
            rough->SetRoughMode(asked);
            FUZZ_REQUIRE(rough->SetRoughInvert(asked) == E_FAIL);
            FUZZ_REQUIRE(KyrCheckJournal().size() == 4);
            FUZZ_REQUIRE(rough->GetRoughType() == type.Read() && rough->GetRoughContact() == contact.Read() &&
                         rough->GetRoughMode() == mode.Read());
        }
        if (KyrIDrwDatumTarget_var target(annotation.feature.get()); target) {
            const Stored diameter =
                Store(input, annotation, KyrKeySetDraftCatalog::GetKeyDrwDatumTargetHasDiameter()->GetName());
            FUZZ_REQUIRE(target->GetDiameter() == diameter.Read());
            KyrCheckJournalClear();
            target->SetDiameter(input.Take<int32_t>());
            FUZZ_REQUIRE(KyrCheckJournal().size() == 1 && target->GetDiameter() == diameter.Read());
        }
        KyrCheckJournalClear();
        FUZZ_REQUIRE(component->SetTextBoxDisplay(static_cast<KyrDftTextBoxDisplay>(input.Take<int32_t>())) == E_FAIL);
        FUZZ_REQUIRE(KyrCheckJournal().size() == 1);
        KyrDftTextBoxDisplay again = KyrDftTextBoxNone;
        FUZZ_REQUIRE(component->GetTextBoxDisplay(again) == S_OK && again == display);
    }
    return 0;
}
