// A 2D ditto: an instance of a detail in a view. Its true children are the host's (KyrDfsDittoServices).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DDitto;

class KyrI2DDitto : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The ditto's placement in its view: six numbers (a 2D matrix, then the translation x, y). By default:
    // E_NOTIMPL, untouched.
    virtual HRESULT GetPlacement(double* placement) {
        (void)placement;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrI2DDitto> KyrI2DDitto_var;
