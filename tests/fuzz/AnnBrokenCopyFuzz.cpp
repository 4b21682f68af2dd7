// The copy and the local reference of an annotation break over whatever legacy element it was pasted with: none,
// a legacy text, dimension, dimension system or element of another type of the source drawing, alive or taken out
// of its model, with any stored type, and the copy's post-process in any mode. The post-process answers S_OK and,
// outside mode 0, changes nothing; in mode 0 and on a local reference the break ends either on an element of its
// own drawing's legacy model other than the one it was pasted with, with nothing reported, or on none, with the
// failed duplication reported once; the element it was pasted with stays in the source model.
#include <string>

#include "CCPTestDoubles.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrCheckJournal.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnnotationCCPAdapter.h"
#include "KyrFormat.h"
#include "KyrICutAndPastable.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwForLocalRef.h"
#include "KyrILinkableObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcElement.h"
#include "KyrSmartPtr.h"
#include "KyrvaModel.h"

namespace {
KyrILinkableObject_var LgcOf(KyrBaseUnknown* feature) {
    KyrILinkableObject_var element;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(feature), element);
    return element;
}

KyrvaModel* ModelOf(const KyrILinkableObject_var& element) {
    KyrvaEntity* entity = element ? KyrvaPlug::GetEntity(element.get()) : nullptr;
    return entity ? entity->IsOfModel() : nullptr;
}

const char* const kTypes[] = {KyrLgcTextType, KyrLgcDimensionType, KyrLgcDimSystemType, "Kyr_99"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession s;
    FuzzInput input(data, size);
    const uint8_t pasted = input.Take<uint8_t>();
    const int32_t type = input.Take<int32_t>();
    const int32_t mode = input.Take<int32_t>();
    const uint8_t how = input.Take<uint8_t>();

    TestDrawing second("Second");
    KyrvaModel* source = s.drawing.LegacyModel();
    FUZZ_REQUIRE(source && second.LegacyModel());
    KyrISpecObject_var copy = second.Instanciate("DrwAnnBroken", "Pasted");
    FUZZ_REQUIRE(copy);
    KyrISpecAttrAccess_var(copy.get())->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwAnnBrokenDrwAnnBrokenType(), type);
    KyrDrwAnnComponentServices::SetCurrentVersionNumber(copy);

    // The element the break was pasted with, from the source drawing.
    KyrILinkableObject_var original;
    if (pasted % 5 != 0) {
        KyrLgcElement& element = source->CreateElement(kTypes[pasted % 5 - 1]);
        KyrILinkableObject_var made(source->GetEntity(element.number)->GetPlug());
        FUZZ_REQUIRE(made);
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(copy.get()), made);
        if (pasted & 0x80) source->Remove(element.number);
        // What the break holds: an element that is no annotation may not be linked.
        original = LgcOf(copy.get());
    }
    KyrCheckJournalClear();

    KyrICutAndPastable_var ccp(copy.get());
    auto* adapter = dynamic_cast<KyrDrwAnnotationCCPAdapter*>(ccp.get());
    FUZZ_REQUIRE(adapter);
    const bool local = how & 1;
    if (local) {
        KyrIDrwForLocalRef_var reference(copy.get());
        FUZZ_REQUIRE(reference && reference->AdjustForLocalRef() == S_OK);
    } else {
        KyrBaseUnknown_Associations associations;
        FUZZ_REQUIRE(adapter->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, mode) == S_OK);
    }

    KyrILinkableObject_var own = LgcOf(copy.get());
    if (!local && mode != 0) {
        FUZZ_REQUIRE((!own && !original) || (own && original && KyrOmxAreCOMEqual(own.get(), original.get())));
        FUZZ_REQUIRE(KyrCheckJournal().empty());
    } else if (own) {
        FUZZ_REQUIRE(!original || !KyrOmxAreCOMEqual(own.get(), original.get()));
        FUZZ_REQUIRE(ModelOf(own) == second.LegacyModel());
        FUZZ_REQUIRE(KyrCheckJournal().empty());
    } else {
        FUZZ_REQUIRE(KyrCheckJournal().size() == 1);
    }
    if (original && !(pasted & 0x80)) FUZZ_REQUIRE(ModelOf(original) == source);
    KyrCheckJournalClear();
    return 0;
}
