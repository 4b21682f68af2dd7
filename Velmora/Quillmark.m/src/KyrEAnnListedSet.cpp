/*
 * Builds counting, removal and filtering of a set's annotations on GetAnnotations and
 * ContainsAnnotation. The list is fetched anew at each call, so nothing is kept between calls.
 * Reports carry the name given by CheckSourceOfSet, so they point at the set concerned and not at
 * this shared code.
 */
#include "KyrEAnnListedSet.h"

#include "KyrAnnModelToolbox.h"
#include "KyrInternalCheck.h"

namespace {
void ReportFalse(const char* source, int line) {
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", source, line);
}
}  // namespace

int KyrEAnnListedSet::GetAnnotationCount() {
    KyrListValKyrBaseUnknown_var annotations;
    if (FAILED(GetAnnotations(annotations))) {
        ReportFalse(CheckSourceOfSet(), __LINE__);
        // A failed listing is reported, but to the caller it looks like an empty set.
        return 0;
    }
    return annotations.Size();
}

HRESULT KyrEAnnListedSet::RemoveAllAnnotations() {
    KyrListValKyrBaseUnknown_var annotations;
    if (FAILED(GetAnnotations(annotations))) {
        ReportFalse(CheckSourceOfSet(), __LINE__);
        return S_OK;
    }
    // The loop runs over a list fetched beforehand, from last to first. A removal that fails is
    // reported by RemoveAnnotation and neither stops the others nor changes the S_OK.
    for (int i = annotations.Size(); i >= 1; --i) RemoveAnnotation(annotations[i].get());
    return S_OK;
}

HRESULT KyrEAnnListedSet::RemoveAnnotation(KyrBaseUnknown* annotation) {
    // S_FALSE counts as a refusal too, so an annotation not confirmed as a member is not deleted
    // through this set.
    if (ContainsAnnotation(annotation) != S_OK) {
        ReportFalse(CheckSourceOfSet(), __LINE__);
        return E_UNEXPECTED;
    }
    // The dispatch has to come first, while the annotation still exists; DeleteSpec then answers 0
    // for success.
    KyrAnnModelToolbox::DispatchDelete(annotation);
    if (KyrAnnModelToolbox::DeleteSpec(annotation) != 0) {
        ReportFalse(CheckSourceOfSet(), __LINE__);
        return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT KyrEAnnListedSet::FilterAnnotations(KyrAnnAnnotationFilter& filter) {
    KyrListValKyrBaseUnknown_var annotations;
    if (FAILED(GetAnnotations(annotations))) {
        ReportFalse(CheckSourceOfSet(), __LINE__);
        return E_UNEXPECTED;
    }
    for (int i = 1; i <= annotations.Size(); ++i) filter.Filter(annotations[i].get());
    return S_OK;
}

// The line comes from the caller, so that the report points at the failed check and not at this
// helper.
HRESULT KyrEAnnListedSet::NullHandler(int line) const {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, CheckSourceOfSet(), line);
    return E_UNEXPECTED;
}

HRESULT KyrEAnnListedSet::FatherOf(KyrBaseUnknown* annotation, KyrISpecObject_var& father) {
    if (!annotation) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", CheckSourceOfSet(), __LINE__);
        return E_UNEXPECTED;
    }
    // An annotation without an implementation is answered with S_FALSE and no report, and father
    // stays as it was.
    if (!annotation->GetImpl()) return S_FALSE;
    KyrISpecObject_var feature(annotation);
    if (!feature) return NullHandler(__LINE__);
    father = KyrAdopt(feature->GetFather());
    return father ? S_OK : NullHandler(__LINE__);
}
