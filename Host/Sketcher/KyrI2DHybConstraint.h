// A hybrid 2D constraint: a constraint on 2D geometry that the sketch solver drives with 3D references.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DHybConstraint;

class KyrI2DHybConstraint : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DHybConstraint> KyrI2DHybConstraint_var;
