/*
 * Answers which annotation a template's set holds: at most one, read through the template's
 * library access interface. The list getter and the vector getter share Read, while the membership
 * test compares fathers instead of the annotations themselves.
 */
#include "KyrEDifTemplateForAnnAnnotationSet.h"

#include "KyrExtensionClass.h"
#include "KyrIDifTemplateLibraryAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDifTemplateForAnnAnnotationSet");

KyrImplementExtension(KyrEDifTemplateForAnnAnnotationSet, CacheExtension, KyrBaseUnknown, "DIFTextTemplate",
                      "DIFTableTemplate", "DIFLabelTemplate", "PCCMemDIFTextTemplate", "PCCMemDIFTableTemplate",
                      "PCCMemDIFLabelTemplate");

const char* KyrEDifTemplateForAnnAnnotationSet::CheckSourceOfSet() const {
    return kyrCheckSource;
}

HRESULT KyrEDifTemplateForAnnAnnotationSet::ContainsAnnotation(KyrBaseUnknown* annotation) {
    KyrISpecObject_var father;
    // Anything but S_OK ends the test here and goes back unchanged, so S_FALSE can also come from
    // this step.
    if (const HRESULT found = FatherOf(annotation, father); found != S_OK) return found;
    KyrIDifTemplateLibraryAccess_var access(GetImpl());
    if (!access) return NullHandler(__LINE__);
    KyrISpecObject_var holder = access->GetAnnotationFather(0);
    if (!holder) return NullHandler(__LINE__);
    return KyrOmxAreCOMEqual(father.get(), holder.get()) ? S_OK : S_FALSE;
}

HRESULT KyrEDifTemplateForAnnAnnotationSet::Read(KyrBaseUnknown_var& annotation, int noAccessLine) {
    // The caller passes its own line, so a missing access is reported at the getter that was
    // called and not here.
    KyrIDifTemplateLibraryAccess_var access(GetImpl());
    if (!access) return NullHandler(noAccessLine);
    annotation = access->GetAnnotation();
    return S_OK;
}

HRESULT KyrEDifTemplateForAnnAnnotationSet::GetAnnotations(KyrListValKyrBaseUnknown_var& annotations) {
    annotations.RemoveAll();
    KyrBaseUnknown_var annotation;
    const HRESULT hr = Read(annotation, __LINE__);
    // A null annotation is not appended: the list stays empty although the result may be S_OK, so
    // callers must look at the size too.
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
