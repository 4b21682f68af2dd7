// A straight line of the geometric modeler: a point on it and its direction.
#pragma once
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrLine;

class KyrLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrMathPoint GetOrigin() = 0;
    virtual KyrMathVector GetDirection() = 0;
};
typedef KyrSmartPtr<KyrLine> KyrLine_var;
