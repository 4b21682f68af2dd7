// A 2D constraint of a sketch (a dimension's constraint that drives the sketch geometry).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DConstraint;

class KyrI2DConstraint : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DConstraint> KyrI2DConstraint_var;
