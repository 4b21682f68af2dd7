// An annotation component of a drawing (a dimension, a text, a dimension system ...): its type name, then the
// operations of a drafting annotation; the feature links to the legacy element the annotation is drawn through.
#pragma once
#include "KyrIDrwAnnotation.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIDrwAnnotationComponent;

class KyrIDrwAnnotationComponent : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The annotation's type name ("AnnDimension" ...).
    virtual KyrString GetType() = 0;
    KYR_DRW_ANNOTATION_OPERATIONS(virtual, KYR_PURE)
};
typedef KyrSmartPtr<KyrIDrwAnnotationComponent> KyrIDrwAnnotationComponent_var;
