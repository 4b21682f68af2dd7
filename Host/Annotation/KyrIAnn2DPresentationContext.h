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
    // Whether the context is a sheet itself: S_OK when it is, S_FALSE otherwise.
    virtual HRESULT IsSheetContext() { return S_FALSE; }
    // The object the context's make-up relates it to. E_NOTIMPL, output untouched, unless the context knows it.
    virtual HRESULT GetMakeUpRelatedObject(KyrBaseUnknown_var& /*object*/) { return E_NOTIMPL; }
    // The coordinates the context's make-up gives. E_NOTIMPL, outputs untouched, unless the context knows them.
    virtual HRESULT GetMakeUpCoordinates(double& /*x*/, double& /*y*/) { return E_NOTIMPL; }
    // Whether the context lies in 3D space (1) or on a plane (0); 0 and S_OK unless the context knows otherwise.
    virtual HRESULT IsIn3DSpace(int& flag) {
        flag = 0;
        return S_OK;
    }
    // Whether the context is a view.
    virtual bool IsViewContext() { return false; }
    // The type code of the context's view. E_NOTIMPL, output untouched, unless the context knows it.
    virtual HRESULT GetViewTypeCode(int& /*type*/) { return E_NOTIMPL; }
    // The scale of the context's sheet. E_NOTIMPL, output untouched, unless the context knows it.
    virtual HRESULT GetSheetScale(double& /*scale*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIAnn2DPresentationContext> KyrIAnn2DPresentationContext_var;
