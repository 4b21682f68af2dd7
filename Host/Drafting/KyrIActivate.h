// The activation of a feature: its activity, and the requests to activate or deactivate it.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIActivate;

class KyrIActivate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The activity into the output (non-zero when active).
    virtual HRESULT GetActivity(int* activity) = 0;
    virtual HRESULT Activate() = 0;
    virtual HRESULT Deactivate() = 0;
};
typedef KyrSmartPtr<KyrIActivate> KyrIActivate_var;
