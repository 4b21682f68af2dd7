#include "KyrAnnDrwElementAdapter.h"

#include "KyrAnnBaseError.h"
#include "KyrAnnModelToolbox.h"
#include "KyrIAnnSet.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrAnnDrwElementAdapter");

void KyrAnnDrwElementAdapter::AdjustForPaste(KyrISpecObject_var& target) {
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return;
    // A pasted element arrives without a father; one that has a father is already in place.
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (father) {
        KyrReportInternalCheck("", "Element already aggregated", kyrCheckSource, __LINE__);
        return;
    }
    KyrBaseUnknown_var view = GetViewFromTarget(target);
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return;
    if (DoCheckValidityInNewContext(view.get()) != S_OK)
        KyrAnnBaseError::Raise("Unpastable Dimension", kyrCheckSource, __LINE__);
    if (DoAggregateInTargetContext(view.get()) != S_OK)
        KyrAnnBaseError::Raise("Impossible to aggregate", kyrCheckSource, __LINE__);
    if (KyrAnnModelToolbox::ActivateComponent(feature.get()) != S_OK)
        KyrAnnBaseError::Raise("Impossible to reactivate", kyrCheckSource, __LINE__);
    if (KyrAnnModelToolbox::DispatchCreate(feature.get()) != S_OK)
        KyrAnnBaseError::Raise("Impossible to initialize visualization", kyrCheckSource, __LINE__);
    if (DoSpecificAfterActivation(target) != S_OK)
        KyrAnnBaseError::Raise("Unpastable element", kyrCheckSource, __LINE__);
}

HRESULT KyrAnnDrwElementAdapter::DoAggregateInTargetContext(KyrBaseUnknown* view) {
    if (!KyrCheckPointer(view, "")) return E_UNEXPECTED;
    // A view without an annotation set, or one refusing the element, cannot hold it: the paste must stop rather
    // than go on with an element placed nowhere.
    KyrIAnnSet_var set(view);
    if (!KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER)) return E_FAIL;
    if (!KyrCheckBool(SUCCEEDED(set->AddElement(GetImpl())), "")) return E_FAIL;
    return S_OK;
}
