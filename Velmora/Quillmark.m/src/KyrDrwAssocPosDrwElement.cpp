/*
 * Handles paste and pointed elements for an associative position, which can have two references.
 * On paste, each reference that is a connector gets its aggregation adjusted to the target's view.
 */
#include "KyrDrwAssocPosDrwElement.h"

#include "KyrDrwDimServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwAssociativePosition.h"
#include "KyrIDrwConnector.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrDrwAssocPosDrwElement");

KyrImplementExtension(KyrDrwAssocPosDrwElement, CacheExtension, KyrBaseUnknown, "DrwAssociativePosition");

void KyrDrwAssocPosDrwElement::AdjustForPaste(KyrISpecObject_var& target) {
    KyrIAnn2DPresentationContext_var view(GetViewFromTarget(target).get());
    KyrIDrwAssociativePosition_var position(GetImpl());
    if (!KyrCheckPointer(position, KYR_CHECK_NULL_HANDLER)) return;
    KyrBaseUnknown_var references[2];
    // Unreadable references end the adjustment silently, since the method has no status to return.
    if (FAILED(position->GetReferences(references[0], references[1]))) return;
    for (const KyrBaseUnknown_var& reference : references) {
        KyrIDrwConnector_var connector(reference.get());
        if (connector) KyrDrwDimServices::AdjustConnectorAggregation(view.get(), connector.get());
    }
}

HRESULT KyrDrwAssocPosDrwElement::GetPointedElements(KyrListValKyrBaseUnknown_var& first,
                                                     KyrListValKyrBaseUnknown_var&) {
    KyrIDrwAssociativePosition_var position(GetImpl());
    if (!KyrCheckPointer(position, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var references[2];
    // Unreadable references count as none. Returning the failure instead would make
    // KyrDrwAnnotationElementAdapter::GetPointedElements give E_UNEXPECTED for the whole
    // annotation.
    if (FAILED(position->GetReferences(references[0], references[1]))) return S_OK;
    // Either reference may be null; both go into the first list in their own order.
    for (const KyrBaseUnknown_var& reference : references)
        if (reference) first.Append(reference);
    return S_OK;
}
