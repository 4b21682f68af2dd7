/*
 * Leads a visitor through the annotations of a view: the view is entered, the annotations kept by
 * the label filter are visited one by one, and the view is left. They come from the view's own
 * KyrIAnnAnnotationSet, which fills the filter before the loop reads it.
 */
#include "KyrEViewPresentationContainer.h"

#include "KyrAnnAnnotationFilter.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEViewPresentationContainer");

KyrImplementExtension(KyrEViewPresentationContainer, CacheExtension, KyrBaseUnknown, "View", "ViewTlv");

HRESULT KyrEViewPresentationContainer::Visit(KyrAnnPresentationVisitor* visitor) {
    if (!visitor) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrIAnnAnnotationSet_var set(GetImpl());
    if (!set) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // Both error returns lie above this call, and a null annotation is skipped without returning,
    // so EnterContainer stays paired with LeaveContainer.
    visitor->EnterContainer(GetImpl());
    KyrAnnAnnotationIsALabelFilter labels;
    set->FilterAnnotations(labels);
    while (labels.HasNext()) {
        KyrBaseUnknown_var annotation = labels.Next();
        if (!annotation) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            continue;
        }
        visitor->VisitAnnotation(annotation.get());
    }
    visitor->LeaveContainer(GetImpl());
    return S_OK;
}
