/*
 * Answers for a view which annotations it holds: whether a given one belongs to it, and the whole
 * collection, as a handle list or as a vector. Both listings go through List, which asks the view
 * for its components of KyrIAnnAnnotation, while membership is decided by the annotation's father.
 */
#include "KyrEViewAnnotationSet.h"

#include "KyrExtensionClass.h"
#include "KyrIAnnAnnotation.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEViewAnnotationSet");

KyrImplementExtension(KyrEViewAnnotationSet, CacheExtension, KyrBaseUnknown, "View", "DrwDetail", "ViewTlv");

const char* KyrEViewAnnotationSet::CheckSourceOfSet() const {
    return kyrCheckSource;
}

HRESULT KyrEViewAnnotationSet::ContainsAnnotation(KyrBaseUnknown* annotation) {
    KyrISpecObject_var father;
    // Even another success code from FatherOf ends the test here, so the father is read only after
    // S_OK.
    if (const HRESULT found = FatherOf(annotation, father); found != S_OK) return found;
    // A dimension of a dimension system is in the system's view.
    if (KyrIDrwDimDimension_var(annotation) && KyrIDrwDimSystem_var(father.get())) {
        father = KyrAdopt(father->GetFather());
        if (!father) return NullHandler(__LINE__);
    }
    // S_FALSE passes SUCCEEDED, so callers must compare with S_OK to know that the annotation is
    // in this view.
    return KyrOmxAreCOMEqual(father.get(), GetImpl()) ? S_OK : S_FALSE;
}

HRESULT KyrEViewAnnotationSet::List(KyrListValKyrBaseUnknown_var& annotations, int noViewLine) {
    KyrIView_var view(GetImpl());
    if (!view) return NullHandler(noViewLine);
    view->ListComponents(&IID_KyrIAnnAnnotation, annotations);
    return S_OK;
}

HRESULT KyrEViewAnnotationSet::GetAnnotations(KyrListValKyrBaseUnknown_var& annotations) {
    annotations.RemoveAll();
    return List(annotations, __LINE__);
}

HRESULT KyrEViewAnnotationSet::GetAnnotationVector(KyrOmxBaseVector& annotations) {
    annotations.RemoveAll();
    KyrListValKyrBaseUnknown_var listed;
    const HRESULT hr = List(listed, __LINE__);
    // The list counts from 1, so Size() itself is the last index.
    for (int i = 1; i <= listed.Size(); ++i) annotations.Append(listed[i].get());
    return hr;
}
