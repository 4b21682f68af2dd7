// A dimension the constraint modeler binds to its dimensional constraint. Of its four operations the first
// binds; the others are the modeler's.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDimWDimension;

class KyrIDimWDimension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Binds the dimension to the constraint: it records the constraint and takes its value.
    virtual void SetDimensionalConstraint(KyrBaseUnknown_var constraint) = 0;
    virtual void UnsetDimensionalConstraint() {}
    virtual void UpdateFromConstraint() {}
    virtual void UpdateConstraint() {}
};
typedef KyrSmartPtr<KyrIDimWDimension> KyrIDimWDimension_var;
