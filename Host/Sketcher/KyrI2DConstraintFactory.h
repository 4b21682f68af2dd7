// The 2D constraint factory of a view's sketch: makes a 2D constraint ("ConstraintDRW") of a 2D type on up to
// three elements, each with an optional point on it, and a direction element.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DConstraintFactory;

class KyrI2DConstraintFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The new constraint, null when none is made. The last option 1 makes it driving (it keeps what its geometry
    // measures), 0 measured; the other option is kept for the host's signature.
    virtual KyrBaseUnknown_var CreateConstraint(KyrBaseUnknown* e1, KyrBaseUnknown* p1, KyrBaseUnknown* e2,
                                                KyrBaseUnknown* p2, KyrBaseUnknown* e3, KyrBaseUnknown* p3,
                                                KyrBaseUnknown* direction, int type, int option, int driving) = 0;
};
typedef KyrSmartPtr<KyrI2DConstraintFactory> KyrI2DConstraintFactory_var;


