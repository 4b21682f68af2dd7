// An annotation component of a drawing (a dimension, a text, a dimension system ...): the feature that links
// to the legacy element the annotation is drawn through.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAnnotationComponent;

class KyrIDrwAnnotationComponent : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwAnnotationComponent> KyrIDrwAnnotationComponent_var;
