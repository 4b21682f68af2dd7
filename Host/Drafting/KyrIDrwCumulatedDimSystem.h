// A cumulated dimension system: a dimension system whose members are laid out from one origin, with the placement
// settings of its values: value alignment, value offset and funnel flag.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwCumulatedDimSystem;

class KyrIDrwCumulatedDimSystem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetValueAlignment(int alignment) = 0;
    virtual HRESULT GetValueAlignment(int& alignment) = 0;
    virtual HRESULT SetValueOffset(double offset) = 0;
    virtual HRESULT GetValueOffset(double& offset) = 0;
    virtual HRESULT SetFunnelMode(unsigned char flag) = 0;
    virtual HRESULT GetFunnelMode(unsigned char& flag) = 0;
};
typedef KyrSmartPtr<KyrIDrwCumulatedDimSystem> KyrIDrwCumulatedDimSystem_var;
