// The graphic property of a piece of geometry that copy and paste sets on what it pastes (0: shown as
// construction geometry, not printed).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIGraphicProperties;

class KyrIGraphicProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetGraphicProperty(int value) = 0;
    virtual HRESULT GetGraphicProperty(int& value) = 0;
};
typedef KyrSmartPtr<KyrIGraphicProperties> KyrIGraphicProperties_var;
