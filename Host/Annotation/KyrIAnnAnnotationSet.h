// A set of annotations of the annotation modeler (a 3D annotation set, a view, a template): its members, their
// removal and a filtered walk.
#pragma once
#include "KyrAnnAnnotationFilter.h"
#include "KyrLists.h"
#include "KyrOmxBaseVector.h"

extern const KyrIID IID_KyrIAnnAnnotationSet;

class KyrIAnnAnnotationSet : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetAnnotationCount() = 0;
    virtual bool IsEmpty() = 0;
    virtual HRESULT RemoveAllAnnotations() = 0;
    virtual HRESULT RemoveAnnotation(KyrBaseUnknown* annotation) = 0;
    // S_OK when the annotation is a member, S_FALSE when not.
    virtual HRESULT ContainsAnnotation(KyrBaseUnknown* annotation) = 0;
    virtual HRESULT GetAnnotations(KyrListValKyrBaseUnknown_var& annotations) = 0;
    virtual HRESULT GetAnnotationVector(KyrOmxBaseVector& annotations) = 0;
    // Hands each member, in order, to the filter.
    virtual HRESULT FilterAnnotations(KyrAnnAnnotationFilter& filter) = 0;
};
typedef KyrSmartPtr<KyrIAnnAnnotationSet> KyrIAnnAnnotationSet_var;
