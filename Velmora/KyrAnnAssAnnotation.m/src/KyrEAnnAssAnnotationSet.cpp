/*
 * Manages the annotations of a set through two relations: the list attribute, which is counted and
 * copied, and the father of each annotation, which decides membership. GetAnnotations makes the
 * copy that the vector, the filter and the complete removal work on. RemoveAnnotation checks
 * membership, unlinks the geometry and then deletes the feature, and RemoveAllAnnotations sends
 * each member along the same path.
 */
#include "KyrEAnnAssAnnotationSet.h"

#include "KyrAnnModelToolbox.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetKyrAnnotationModeler.h"

KyrImplementClass(KyrEAnnAssAnnotationSet, CacheExtension, KyrBaseUnknown, AnnAssAnnotationSet);
KyrCheckSource("Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotationSet");

int KyrEAnnAssAnnotationSet::GetAnnotationCount() {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return 0;
    return access->GetListSize(
        KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationSetListAnnotations(access.get()));
}

HRESULT KyrEAnnAssAnnotationSet::GetAnnotations(KyrListValKyrBaseUnknown_var& annotations) {
    annotations.RemoveAll();
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationSetListAnnotations(access.get());
    const int count = access->GetListSize(key);
    // List positions start at 1, in the attribute as in the list filled here, so the order of the
    // set is kept.
    for (int i = 1; i <= count; ++i) {
        KyrISpecObject_var member = KyrAdopt(access->GetSpecObject(key, i));
        annotations.Append(KyrBaseUnknown_var(member.get()));
    }
    return S_OK;
}

HRESULT KyrEAnnAssAnnotationSet::GetAnnotationVector(KyrOmxBaseVector& annotations) {
    annotations.RemoveAll();
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var listed;
    GetAnnotations(listed);
    for (int i = 1; i <= listed.Size(); ++i) annotations.Append(listed[i].get());
    return S_OK;
}

HRESULT KyrEAnnAssAnnotationSet::FilterAnnotations(KyrAnnAnnotationFilter& filter) {
    KyrListValKyrBaseUnknown_var annotations;
    if (!KyrCheckBool(SUCCEEDED(GetAnnotations(annotations)), "")) return E_UNEXPECTED;
    // Walks the local copy, not the attribute, and calls the filter once per entry in list order.
    for (int i = 1; i <= annotations.Size(); ++i) filter.Filter(annotations[i].get());
    return S_OK;
}

HRESULT KyrEAnnAssAnnotationSet::ContainsAnnotation(KyrBaseUnknown* annotation) {
    if (!annotation) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // An object without an implementation is answered as no member, before its feature interface
    // is asked for.
    if (!annotation->GetImpl()) return S_FALSE;
    KyrISpecObject_var feature(annotation);
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!KyrCheckPointer(father, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Membership is decided by the father alone, without a search through the list. S_FALSE is a
    // success code, so callers must compare with S_OK; SUCCEEDED would also accept a stranger.
    return father->IsEqual(GetImpl()) ? S_OK : S_FALSE;
}

HRESULT KyrEAnnAssAnnotationSet::RemoveAnnotation(KyrBaseUnknown* annotation) {
    // Only a member goes, and only once its geometry is unlinked.
    if (!KyrCheckBool(ContainsAnnotation(annotation) == S_OK, "")) return E_UNEXPECTED;
    KyrIAnnAssAnnotation_var assAnnotation(annotation);
    // An annotation without this interface skips the unlinking and is still deleted. When the
    // unlinking fails, the call ends here and the annotation stays in the set.
    if (assAnnotation && !KyrCheckBool(SUCCEEDED(assAnnotation->RemoveGeometries()), "")) return E_UNEXPECTED;
    // The deletion is dispatched while the feature still exists, hence before DeleteSpec.
    KyrAnnModelToolbox::DispatchDelete(annotation);
    if (!KyrCheckBool(KyrAnnModelToolbox::DeleteSpec(annotation) == 0, "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEAnnAssAnnotationSet::RemoveAllAnnotations() {
    KyrListValKyrBaseUnknown_var annotations;
    if (!KyrCheckBool(SUCCEEDED(GetAnnotations(annotations)), "")) return S_OK;
    // The copy does not shrink as members are deleted, so the indexes stay valid: with three
    // members it removes 3, 2 and 1.
    for (int i = annotations.Size(); i >= 1; --i) RemoveAnnotation(annotations[i].get());
    return S_OK;
}
