// A circle of the geometric modeler: its centre, axis and radius.
#pragma once
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrCircle;

class KyrCircle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual double GetRadius() = 0;
    virtual KyrMathPoint GetCenter() = 0;
    virtual KyrMathVector GetAxis() = 0;
};
typedef KyrSmartPtr<KyrCircle> KyrCircle_var;
