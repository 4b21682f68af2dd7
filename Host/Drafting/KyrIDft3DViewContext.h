// The 3D context of a drafting view: how the view sees its 3D source.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDft3DViewContext;

class KyrIDft3DViewContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The context value: 1 a direct view, 2, 3 and 4 a view mirrored about one or two axes.
    virtual HRESULT Get3DContext(int& value) = 0;
    // The scale factor of the 3D context (the inverse of the scale the view is drawn at); E_NOTIMPL, output
    // untouched, unless the context knows it.
    virtual HRESULT GetScaleFactor(double& /*factor*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDft3DViewContext> KyrIDft3DViewContext_var;
