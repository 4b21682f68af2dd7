/*
 * Reads and removes the link from an annotation to its Lgc element, which is kept in one attribute
 * of the annotation. Both methods first get the attribute access and test the link with IsLinkSet,
 * so an absent link is told apart from a broken one.
 */
#include "KyrDrwOldDimServices.h"

#include "KyrILgcDimension.h"
#include "KyrILgcDimensionSystem.h"
#include "KyrILgcText.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwOldDimServices");

namespace {
KyrISpecAttrKey* LinkKey() {
    return KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt();
}

// The attribute access of the annotation; a failed check when it has none.
KyrISpecAttrAccess_var AccessOf(KyrBaseUnknown* annotation) {
    KyrISpecAttrAccess_var access(annotation);
    if (!access) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
    return access;
}

// The attribute must be both defined on the object and given a value before it is read or unset.
bool IsLinkSet(KyrISpecAttrAccess* access) {
    return access->IsDefined(LinkKey()) && access->IsValuated(LinkKey());
}
}  // namespace

HRESULT KyrDrwOldDimServices::GetLgcObject(KyrISpecObject_var annotation, KyrILinkableObject_var& link) {
    KyrISpecAttrAccess_var access = AccessOf(annotation);
    annotation = nullptr;
    if (!access) return E_UNEXPECTED;
    // No link is an ordinary outcome and is not reported; a link that is set but leads to nothing
    // is a failed check below.
    if (!IsLinkSet(access)) return E_FAIL;
    KyrBaseUnknown_var linked = KyrAdopt(access->GetLink(LinkKey()));
    if (!linked) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    bool legacy =
        KyrILgcDimension_var(linked.get()) || KyrILgcText_var(linked.get()) || KyrILgcDimensionSystem_var(linked.get());
    // Only a dimension, a text or a dimension system is accepted as the linked element.
    if (!KyrCheckBool(legacy, "Read Lgc element is not supported")) return E_UNEXPECTED;
    KyrILinkableObject_var linkable(linked.get());
    if (!linkable) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // Assigned last, so the caller's link keeps its former value on every failure.
    link = linkable;
    return S_OK;
}

HRESULT KyrDrwOldDimServices::UnsetLinkToLgcObject(KyrISpecObject_var annotation) {
    KyrISpecAttrAccess_var access = AccessOf(annotation);
    if (!access) return E_UNEXPECTED;
    // S_FALSE means there was nothing to remove.
    if (!IsLinkSet(access)) return S_FALSE;
    access->UnsetAttributeValue(LinkKey());
    return S_OK;
}
