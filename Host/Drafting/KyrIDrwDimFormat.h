// The number format of a dimension value or of a formatted annotation value: named after a numerical-display
// description of the standard, with a unit, a precision, a format type and a display factor.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwDimFormat;

class KyrIDrwDimFormat : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetFormatName(KyrUnicodeString& name) = 0;
    virtual HRESULT GetFormatUnit(int& unit) = 0;
    virtual HRESULT GetFormatDisplayUnit(int& unit) = 0;
    virtual HRESULT GetFormatPrecision(double& precision) = 0;
    virtual HRESULT GetFormatType(int& type) = 0;
    virtual HRESULT GetFormatDisplayFactor(int& factor) = 0;
    virtual HRESULT GetAvailableFormatDisplayFactor(int& factors) = 0;
    virtual HRESULT SetFormatName(const KyrUnicodeString& name) = 0;
    virtual HRESULT SetFormatUnit(const int& unit) = 0;
    virtual HRESULT SetFormatPrecision(const double& precision) = 0;
    virtual HRESULT SetFormatType(const int& type) = 0;
    virtual HRESULT SetFormatDisplayFactor(const int& factor) = 0;
    // Older accessor forms.
    virtual int GetLabel(KyrUnicodeString& label) = 0;
    virtual int GetUnit() = 0;
    virtual int GetDisplayUnit() = 0;
    virtual double GetPrecision() = 0;
    virtual int GetType() = 0;
    virtual int GetDisplayFactor() = 0;
    virtual void SetLabel(KyrUnicodeString label) = 0;
    virtual void SetDisplayFactor(int factor) = 0;
    virtual void SetType(int type) = 0;
    virtual void SetPrecision(double precision) = 0;
    virtual void SetUnit(int unit) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimFormat> KyrIDrwDimFormat_var;
