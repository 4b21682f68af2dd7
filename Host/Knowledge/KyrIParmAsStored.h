// A knowledge parameter as the feature stores it: its value in base units.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIParmAsStored;

class KyrIParmAsStored : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ValuateStored(double value) = 0;
    // The stored value, in base units.
    virtual double GetStoredValue() = 0;
};
typedef KyrSmartPtr<KyrIParmAsStored> KyrIParmAsStored_var;
