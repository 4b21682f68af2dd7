/*
 * Admits a callout to a new view only when the build toolbox accepts the view's type, and has the
 * callout updated after activation.
 */
#include "KyrEAnnCalloutDrwElement.h"

#include "KyrAnnCalloutBuildToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEAnnCalloutDrwElement");

KyrImplementExtension(KyrEAnnCalloutDrwElement, CacheExtension, KyrBaseUnknown, "AnnCallout");

HRESULT KyrEAnnCalloutDrwElement::DoCheckValidityInNewContext(KyrBaseUnknown* view) {
    return KyrAnnCalloutBuildToolbox::IsViewTypeValidForCalloutCreation(view) ? S_OK : E_FAIL;
}

HRESULT KyrEAnnCalloutDrwElement::DoSpecificAfterActivation(const KyrISpecObject_var&) {
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The feature is marked as out of date before the update, which could otherwise find nothing
    // to do.
    feature->SetUpToDate(false);
    feature->Update(nullptr);
    return S_OK;
}

HRESULT KyrEAnnCalloutDrwElement::GetPointedElements(KyrListValKyrBaseUnknown_var&, KyrListValKyrBaseUnknown_var&) {
    // E_NOTIMPL is a failure code, so a caller testing with SUCCEEDED must not take this for two
    // empty lists.
    return E_NOTIMPL;
}
