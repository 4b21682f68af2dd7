// The make-up of a drafting view: how the view is laid out on its sheet (found with KyrDftModelToolbox::FindMakeup).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftViewMakeUp;

class KyrIDftViewMakeUp : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The scale the view is laid out at.
    virtual HRESULT GetScale(double& scale) = 0;
    // The object the make-up relates the view to. E_NOTIMPL, output untouched, unless the make-up knows it.
    virtual HRESULT GetRelatedObject(KyrBaseUnknown_var& /*object*/) { return E_NOTIMPL; }
    // The coordinates the make-up gives the view. E_NOTIMPL, outputs untouched, unless the make-up knows them.
    virtual HRESULT GetCoordinates(double& /*x*/, double& /*y*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDftViewMakeUp> KyrIDftViewMakeUp_var;
