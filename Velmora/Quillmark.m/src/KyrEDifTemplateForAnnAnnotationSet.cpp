#include "KyrEDifTemplateForAnnAnnotationSet.h"

#include "KyrExtensionClass.h"
#include "KyrIDifTemplateLibraryAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDifTemplateForAnnAnnotationSet");

KyrImplementExtension(KyrEDifTemplateForAnnAnnotationSet, CacheExtension, KyrBaseUnknown, "DIFTextTemplate",
                      "DIFTableTemplate", "DIFLabelTemplate", "PCCMemDIFTextTemplate", "PCCMemDIFTableTemplate",
                      "PCCMemDIFLabelTemplate");

namespace {
HRESULT NullHandler(int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
    return E_UNEXPECTED;
}
}  // namespace

const char* KyrEDifTemplateForAnnAnnotationSet::CheckSourceOfSet() const {
    return kyrCheckSource;
}

HRESULT KyrEDifTemplateForAnnAnnotationSet::ContainsAnnotation(KyrBaseUnknown* annotation) {
    if (!annotation) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    if (!annotation->GetImpl()) return S_FALSE;
    KyrISpecObject_var feature(annotation);
    if (!feature) return NullHandler(__LINE__);
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!father) return NullHandler(__LINE__);
    KyrIDifTemplateLibraryAccess_var access(GetImpl());
    if (!access) return NullHandler(__LINE__);
    KyrISpecObject_var holder = access->GetAnnotationFather(0);
    if (!holder) return NullHandler(__LINE__);
    return KyrOmxAreCOMEqual(father.get(), holder.get()) ? S_OK : S_FALSE;
}

HRESULT KyrEDifTemplateForAnnAnnotationSet::Read(KyrBaseUnknown_var& annotation, int noAccessLine) {
    KyrIDifTemplateLibraryAccess_var access(GetImpl());
    if (!access) return NullHandler(noAccessLine);
    annotation = access->GetAnnotation();
    return S_OK;
}

HRESULT KyrEDifTemplateForAnnAnnotationSet::GetAnnotations(KyrListValKyrBaseUnknown_var& annotations) {
    annotations.RemoveAll();
    KyrBaseUnknown_var annotation;
    const HRESULT hr = Read(annotation, __LINE__);
    if (annotation) annotations.Append(annotation);
    return hr;
}

HRESULT KyrEDifTemplateForAnnAnnotationSet::GetAnnotationVector(KyrOmxBaseVector& annotations) {
    annotations.RemoveAll();
    KyrBaseUnknown_var annotation;
    const HRESULT hr = Read(annotation, __LINE__);
    if (annotation) annotations.Append(annotation.get());
    return hr;
}
