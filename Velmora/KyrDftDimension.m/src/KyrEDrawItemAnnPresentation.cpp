/*
 * Gives draw items an annotation presentation in which only the 2D presentation context is
 * available. That context is taken from the view holding the item. The other operations report a
 * refusal at each call and return a fixed text, an empty name or E_NOTIMPL.
 */
#include "KyrEDrawItemAnnPresentation.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwEltInView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrEDrawItemAnnPresentation");

KyrImplementExtension(KyrEDrawItemAnnPresentation, DataExtension, KyrBaseUnknown, "KyrDrwItemCurve",
                      "KyrDrwItemEllipse", "KyrDrwItemCircle", "KyrDrwItemLine", "KyrDrwItemPoint", "KyrEarlyGenItem",
                      "KyrEarlyGenPoint", "KyrEarlyHRVStabilizer", "HlrViewFeat", "KyrEarlyGenShape",
                      "KyrDrwBagOfItems", "DrwGenHybridItem");

// A refused operation: a report of no kind naming the operation.
#define KyrRefuse(detail) KyrReportInternalCheck("", detail, kyrCheckSource, __LINE__)

KyrString KyrEDrawItemAnnPresentation::GetAnnType() {
    // The string is built once, at the first call, while the refusal is reported every time.
    static const KyrString type("DO NOT USE on drawItem");
    KyrRefuse("Do not use KyrIAnnPresentation::GetAnnType on draw item");
    return type;
}

// There is no status to return, so the report is the only sign that the empty name is a refusal.
KyrUnicodeString KyrEDrawItemAnnPresentation::GetExternalName() {
    KyrRefuse("Do not use KyrIAnnPresentation::GetExternalName on draw item");
    return KyrUnicodeString();
}

HRESULT KyrEDrawItemAnnPresentation::SetExternalName(const KyrUnicodeString&) {
    KyrRefuse("Do not use KyrIAnnPresentation::SetExternalName on draw item");
    return E_NOTIMPL;
}

// The caller's handle is left as it was, so only the status tells that nothing was delivered. The
// same holds for GetStandard and GetDefinition.
HRESULT KyrEDrawItemAnnPresentation::GetAnnotationSet(KyrBaseUnknown_var&) {
    // The slot after the name's setter reports as that setter does.
    KyrRefuse("Do not use KyrIAnnPresentation::SetExternalName on draw item");
    return E_NOTIMPL;
}

HRESULT KyrEDrawItemAnnPresentation::GetStandard(KyrIDrwStandard_var&) {
    KyrRefuse("Do not use KyrIAnnPresentation::GetStandard on draw item");
    return E_NOTIMPL;
}

// An item without KyrIDrwEltInView fails the check and gives E_UNEXPECTED, with the context
// untouched. A missing view, or one without a 2D context, gives E_FAIL with no report and leaves
// the context null.
HRESULT KyrEDrawItemAnnPresentation::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    KyrIDrwEltInView_var item(GetImpl(0));
    if (!KyrCheckPointer(item.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIView_var view = item->GetView();
    context = KyrIAnn2DPresentationContext_var(view.get());
    return context ? S_OK : E_FAIL;
}

HRESULT KyrEDrawItemAnnPresentation::GetDefinition(KyrIAnnAnnotation_var&) {
    KyrRefuse("Do not use KyrIAnnPresentation::GetDefinition on draw item");
    return E_NOTIMPL;
}
