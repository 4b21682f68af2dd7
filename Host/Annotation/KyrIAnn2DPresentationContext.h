// The 2D presentation context of an annotation: the view (or sheet) it is presented in.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnn2DPresentationContext;

class KyrIAnn2DPresentationContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The kind of context: 2 a view of a drawing sheet, 3 a view outside any sheet, 4 a view of a layout sheet,
    // 6 a detail, 7 a detail of a layout sheet.
    virtual HRESULT GetContextKind(int& kind) = 0;
    // The context's scale: the scale an annotation is drawn at, then a second factor. E_NOTIMPL, outputs
    // untouched, unless the context knows it.
    virtual HRESULT GetScale(double& /*scale*/, double& /*second*/) { return E_NOTIMPL; }
    // The angle of the context in radians. E_NOTIMPL, output untouched, unless the context knows it.
    virtual HRESULT GetAngle(double& /*angle*/) { return E_NOTIMPL; }
    // Whether the context shows approximated geometry (1) or exact geometry (0); 0 and S_OK unless the context
    // knows otherwise.
    virtual HRESULT ShowsApproximatedGeometry(int& flag) {
        flag = 0;
        return S_OK;
    }
};
typedef KyrSmartPtr<KyrIAnn2DPresentationContext> KyrIAnn2DPresentationContext_var;
