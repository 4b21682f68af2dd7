// A detail callout of a view: the object of the detail at a point.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDetailCallout;

class KyrIDrwDetailCallout : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrBaseUnknown_var GetElementAt(const KyrMathPoint2D& point) = 0;
};
typedef KyrSmartPtr<KyrIDrwDetailCallout> KyrIDrwDetailCallout_var;
