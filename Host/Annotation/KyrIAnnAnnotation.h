// An annotation of the annotation modeler: what a drafting annotation may be the 2D presentation of.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnAnnotation;

class KyrIAnnAnnotation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnAnnotation> KyrIAnnAnnotation_var;
