// The clipping of a drafting dimension: a mode (0 none, 1 and 2 the two kinds) and a point of the view or a
// length.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimClipping;

class KyrIDrwDimClipping : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetClipping(const double* point, int mode) = 0;
    virtual HRESULT RemoveClipping() = 0;
    virtual HRESULT GetClipping(double* point, int& mode) = 0;
    virtual HRESULT GetClippingMode(int& mode) = 0;
    // The mode as stored, unconverted.
    virtual int GetStoredClippingMode() = 0;
};
typedef KyrSmartPtr<KyrIDrwDimClipping> KyrIDrwDimClipping_var;
