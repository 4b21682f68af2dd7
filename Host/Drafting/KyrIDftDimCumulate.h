// The cumulation settings of a dimension of a cumulated dimension system.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftDimCumulate;

class KyrIDftDimCumulate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // S_OK when the dimension is cumulated, E_FAIL when it is not.
    virtual HRESULT IsCumulated() = 0;
    virtual HRESULT GetZeroDisplay(unsigned char* display) = 0;
    virtual HRESULT SetZeroDisplay(unsigned char display) = 0;
    virtual HRESULT GetNegativeValue(int* value) = 0;
    virtual HRESULT SetNegativeValue(int value) = 0;
};
typedef KyrSmartPtr<KyrIDftDimCumulate> KyrIDftDimCumulate_var;
