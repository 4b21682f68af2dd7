// A knowledge parameter seen through its stored value.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIParmAsStored;

class KyrIParmAsStored : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ValuateStored(double value) = 0;
    virtual double GetStoredValue() = 0;
};
typedef KyrSmartPtr<KyrIParmAsStored> KyrIParmAsStored_var;
