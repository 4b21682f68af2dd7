// A 3D annotation of an annotation set: its type word, its name, its set and the geometry it is linked to.
#pragma once
#include "KyrIAnnAnnotation.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrString.h"
#include "KyrUnicodeString.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

extern const KyrIID IID_KyrIAnnAssAnnotation;

class KyrIAnnAssAnnotation : public KyrIAnnAnnotation {
    KyrDeclareInterface;

public:
    // The annotation's type word ("AnnArrow" for an "AnnAssArrow").
    virtual KyrString GetType() = 0;
    virtual KyrUnicodeString GetName() = 0;
    virtual HRESULT SetName(const KyrUnicodeString& name) = 0;
    virtual HRESULT GetAnnotationSet(KyrIAnnAnnotationSet_var& set) = 0;
    // Links one more geometry to the annotation.
    virtual HRESULT AddGeometry(PLMIOmbVirtualObjectDescriptor* geometry) = 0;
    // Unlinks all its geometry.
    virtual HRESULT RemoveGeometries() = 0;
};
typedef KyrSmartPtr<KyrIAnnAssAnnotation> KyrIAnnAssAnnotation_var;
