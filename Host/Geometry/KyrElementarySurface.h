// An elementary surface of the geometric modeler (a cylinder, a cone ...): its axis system, an origin and three
// directions, the third the surface's axis.
#pragma once
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrElementarySurface;

class KyrElementarySurface : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void GetAxisSystem(KyrMathPoint& origin, KyrMathVector& first, KyrMathVector& second,
                               KyrMathVector& third) = 0;
};
typedef KyrSmartPtr<KyrElementarySurface> KyrElementarySurface_var;
