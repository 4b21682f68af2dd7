// The tolerance of a knowledge parameter: whether one is set, and its two values, in base units.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIParmTolerance;

class KyrIParmTolerance : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1. The set flag: non-zero once a tolerance is set.
    virtual int IsToleranceSet() = 0;
    // 2. Sets (flag non-zero) or unsets the tolerance, with its lower and upper values.
    virtual HRESULT SetTolerance(int set, double lower, double upper) = 0;
    // 3, 4. The lower and the upper value.
    virtual double GetLowerTolerance() = 0;
    virtual double GetUpperTolerance() = 0;
};
typedef KyrSmartPtr<KyrIParmTolerance> KyrIParmTolerance_var;
