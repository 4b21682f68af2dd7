// An ellipse of the geometric modeler: its centre and its two semi-axes (the major one first, the minor one
// across it).
#pragma once
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrEllipse;

class KyrEllipse : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrMathPoint GetCenter() = 0;
    virtual KyrMathVector GetMajorAxis() = 0;
    virtual KyrMathVector GetMinorAxis() = 0;
};
typedef KyrSmartPtr<KyrEllipse> KyrEllipse_var;
