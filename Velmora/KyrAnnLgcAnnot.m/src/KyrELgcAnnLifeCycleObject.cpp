#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrELgcAnnEditing.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwSimpleText.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnLifeCycleObject");

KyrImplementExtension(KyrELgcAnnLifeCycleObject, CacheExtension, KyrSpecLifeCycleObjectExt, "DrwSimpleText", "DrwGDT");

namespace {
// The formula of a sub-text: the first value of its attribute "TextFormula", as the sub-text's own formula reader
// takes it.
KyrBaseUnknown_var FormulaOf(KyrISpecObject* subText) {
    KyrISpecAttribute_var formula = subText ? KyrAdopt(subText->GetAttribute("TextFormula")) : nullptr;
    if (!formula) return nullptr;
    KyrISpecObject_var held = KyrAdopt(formula->GetSpecObject(1));
    return KyrBaseUnknown_var(held.get());
}
}  // namespace

void KyrELgcAnnLifeCycleObject::remove(int mode) {
    KyrBaseUnknown* feature = GetImpl();
    KyrISpecObject_var spec(feature);
    if (!KyrCheckPointer(spec.get(), KYR_CHECK_NULL_HANDLER)) return;
    // The host answers 1 for a startup of its catalogue.
    const bool startup = KyrSpecIsAStartUp(feature) > 0;
    if (mode == 1 || startup) {
        KyrSpecLifeCycleObjectExt::remove(mode);
        return;
    }
    // Everything the removal needs is taken before anything is destroyed: a removal that stops leaves the
    // annotation whole, legacy element included.
    KyrIDrwSimpleText_var text(feature);
    KyrISpecAttrAccess_var access;
    KyrISpecAttribute_var subTexts;
    if (text) {
        access = feature;
        subTexts = text->GetSubTextList();
        if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER) ||
            !KyrCheckPointer(subTexts.get(), KYR_CHECK_NULL_HANDLER))
            return;
    }
    KyrIDrwSubscriber_var subscriber(feature);
    if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return;

    KyrDrwAnnComponentServices::DestroyLgcObject(KyrIDrwAnnotationComponent_var(feature), 1);
    if (text) {
        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList();
        for (int i = 1; i <= subTexts->GetListSize(); ++i) {
            KyrISpecObject_var subText =
                i <= access->GetListSize(list) ? KyrAdopt(access->GetSpecObject(list, i)) : nullptr;
            LifeCycleObject_var formula(FormulaOf(subText).get());
            if (formula) formula->remove(mode);
        }
    }
    subscriber->Unsubscribe();
    if (!startup) KyrDibVisuEventsToolbox::DispatchDelete(feature);
    KyrSpecLifeCycleObjectExt::remove(mode);
}
