// The make-up of a drafting view: how the view is laid out on its sheet (found with KyrDftModelToolbox::FindMakeup).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftViewMakeUp;

class KyrIDftViewMakeUp : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The scale the view is laid out at.
    virtual HRESULT GetScale(double& scale) = 0;
};
typedef KyrSmartPtr<KyrIDftViewMakeUp> KyrIDftViewMakeUp_var;
