#include "KyrEAnnCalloutSheetViewsObserver.h"

#include "KyrAnnModelToolbox.h"
#include "KyrIAnnCalloutModel.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnCalloutSheetViewsObserver");

KyrImplementClass(KyrEAnnCalloutSheetViewsObserver, CacheExtension, KyrESheetViewsObserverAdapter, AnnCallout);

void KyrEAnnCalloutSheetViewsObserver::OnBeforeViewDeleted(KyrBaseUnknown*, KyrIView* view, int flag) {
    if (flag != 0) return;
    KyrCheckBool(SUCCEEDED(CheckView(GetImpl(), view)), "");
}

void KyrEAnnCalloutSheetViewsObserver::OnViewDetached(KyrBaseUnknown*, KyrIView* view, int flag) {
    if (flag != 0) return;
    KyrCheckBool(SUCCEEDED(CheckView(GetImpl(), view)), "");
}

HRESULT KyrEAnnCalloutSheetViewsObserver::CheckView(KyrBaseUnknown* callout, KyrIView* view) {
    if (!KyrCheckPointer(callout, "") || !KyrCheckPointer(view, "")) return E_UNEXPECTED;
    KyrIAnnCalloutModel_var model(callout);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var reference;
    if (!KyrCheckBool(SUCCEEDED(model->GetReference(reference)), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(reference.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (reference->IsEqual(view)) {
        KyrAnnModelToolbox::DeleteSpec(callout);
        return S_OK;
    }
    KyrISpecObject_var feature(reference.get());
    if (!KyrCheckPointer(feature.get(), "")) return E_UNEXPECTED;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!KyrCheckPointer(father.get(), "")) return E_UNEXPECTED;
    if (father->IsEqual(view)) {
        KyrAnnModelToolbox::DeleteSpec(callout);
        return S_OK;
    }
    return S_FALSE;
}
