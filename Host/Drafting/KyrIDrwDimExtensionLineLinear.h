// The extension lines of a linear dimension: the extension-line operations, then the funnel drawn on them and the
// slant of the lines. Implemented by the library's extension lines on the lines early object.
#pragma once
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimFunnel.h"

extern const KyrIID IID_KyrIDrwDimExtensionLineLinear;

class KyrIDrwDimExtensionLineLinear : public virtual KyrIDrwDimExtensionLine {
    KyrDeclareInterface;

public:
    // The funnel, null when the lines early object has no funnel block.
    virtual KyrIDrwDimFunnel_var GetFunnel() = 0;
    virtual bool HasFunnel() = 0;
    virtual void SetFunnel(int on) = 0;
    // The slant angle of the extension lines, in degrees.
    virtual HRESULT GetSlant(double* angle) = 0;
    virtual HRESULT SetSlant(double angle) = 0;
    virtual HRESULT IsSlantAllowed(bool* allowed) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimExtensionLineLinear> KyrIDrwDimExtensionLineLinear_var;
