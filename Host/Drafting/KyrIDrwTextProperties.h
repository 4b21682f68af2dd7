// The text properties of an annotation (or of a table cell): scale mode, font size, line spacing, wrapping.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwTextProperties;

class KyrIDrwTextProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Whether the texts follow a change of scale (0: they do not); 0x00040202 when the texts disagree.
    virtual HRESULT GetScaleMode(int& mode) = 0;
    virtual HRESULT SetScaleMode(int mode) = 0;
    virtual HRESULT GetFontSize(double& size) = 0;
    virtual HRESULT SetFontSize(double size) = 0;
    virtual HRESULT GetLineSpacing(double& spacing) = 0;
    virtual HRESULT SetLineSpacing(double spacing) = 0;
    // The wrapping mode (1: wrapped at the wrapping width).
    virtual HRESULT IsWrapped(int& mode) = 0;
    virtual HRESULT GetWrappingWidth(double& width) = 0;
    virtual HRESULT SetWrappingWidth(int mode, double width) = 0;
    // Whether values are shown with their unit symbol (1: they are). By default: E_NOTIMPL, 0.
    virtual HRESULT GetUnitDisplayMode(int& mode);
};
typedef KyrSmartPtr<KyrIDrwTextProperties> KyrIDrwTextProperties_var;
