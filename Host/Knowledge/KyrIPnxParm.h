// A knowledge parameter: a value kept in base units (lengths in metres), as it is given.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPnxParm;

class KyrIPnxParm : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Valuate(double value) = 0;
    virtual double GetValue() = 0;
    // Whether the parameter was ever valuated.
    virtual int IsValuated() = 0;
    // Whether users may not change the parameter (by default 0), and its magnitude (by default none).
    virtual int IsReadOnly();
    virtual KyrBaseUnknown_var GetMagnitude();
};
typedef KyrSmartPtr<KyrIPnxParm> KyrIPnxParm_var;
