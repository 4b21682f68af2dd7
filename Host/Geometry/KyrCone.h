// A cone of the geometric modeler: its axis system (origin, three directions, the third the axis of the cone).
#pragma once
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrCone;

class KyrCone : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void GetAxis(KyrMathPoint& origin, KyrMathVector& first, KyrMathVector& second, KyrMathVector& third) = 0;
};
typedef KyrSmartPtr<KyrCone> KyrCone_var;
