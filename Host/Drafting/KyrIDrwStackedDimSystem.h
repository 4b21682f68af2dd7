// A stacked dimension system: members stacked from a common reference extension line at a gap (paper units), with
// its offset mode and the placement settings of its values.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwStackedDimSystem;

class KyrIDrwStackedDimSystem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetGap(double gap) = 0;
    virtual HRESULT GetGap(double& gap) = 0;
    virtual HRESULT SetOffsetMode(int mode) = 0;
    virtual HRESULT GetOffsetMode(int& mode) = 0;
    virtual HRESULT SetValueAlignment(int alignment) = 0;
    virtual HRESULT GetValueAlignment(int& alignment) = 0;
    virtual HRESULT SetValueOffset(double offset) = 0;
    virtual HRESULT GetValueOffset(double& offset) = 0;
    virtual HRESULT SetFunnelMode(unsigned char flag) = 0;
    virtual HRESULT GetFunnelMode(unsigned char& flag) = 0;
};
typedef KyrSmartPtr<KyrIDrwStackedDimSystem> KyrIDrwStackedDimSystem_var;
