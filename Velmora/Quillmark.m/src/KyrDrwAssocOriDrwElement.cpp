/*
 * Handles paste and pointed elements for an associative orientation, which has a single reference.
 * On paste, a reference that is a connector gets its aggregation adjusted to the target's view;
 * other references are left alone.
 */
#include "KyrDrwAssocOriDrwElement.h"

#include "KyrDrwDimServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrIDrwConnector.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrDrwAssocOriDrwElement");

KyrImplementExtension(KyrDrwAssocOriDrwElement, CacheExtension, KyrBaseUnknown, "DrwAssociativeOrientation");

void KyrDrwAssocOriDrwElement::AdjustForPaste(KyrISpecObject_var& target) {
    KyrIAnn2DPresentationContext_var view(GetViewFromTarget(target).get());
    KyrIDrwAssociativeOrientation_var orientation(GetImpl());
    if (!KyrCheckPointer(orientation, KYR_CHECK_NULL_HANDLER)) return;
    KyrBaseUnknown_var reference;
    orientation->GetReference(reference);
    KyrIDrwConnector_var connector(reference.get());
    // The view is not checked here, so the connector service may be handed a null one when the
    // target yields no presentation context.
    if (connector) KyrDrwDimServices::AdjustConnectorAggregation(view.get(), connector.get());
}

HRESULT KyrDrwAssocOriDrwElement::GetPointedElements(KyrListValKyrBaseUnknown_var& first,
                                                     KyrListValKyrBaseUnknown_var&) {
    KyrIDrwAssociativeOrientation_var orientation(GetImpl());
    if (!KyrCheckPointer(orientation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var reference;
    orientation->GetReference(reference);
    // An orientation without reference adds nothing and still succeeds; the second list is left
    // untouched.
    if (reference) first.Append(reference);
    return S_OK;
}
