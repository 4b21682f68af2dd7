// The properties of a dimension system ("DrwDimSystem") that change how its values are placed: value alignment,
// value offset and funnel flag. Implemented by the library's dimension systems.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimSystemPro;

class KyrIDrwDimSystemPro : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetValueAlignment(int alignment) = 0;
    virtual HRESULT GetValueAlignment(int& alignment) = 0;
    virtual HRESULT SetValueOffset(double offset) = 0;
    virtual HRESULT GetValueOffset(double& offset) = 0;
    virtual HRESULT SetFunnelMode(unsigned char flag) = 0;
    virtual HRESULT GetFunnelMode(unsigned char& flag) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimSystemPro> KyrIDrwDimSystemPro_var;
