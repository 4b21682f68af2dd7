// A knowledge parameter: a value kept in base units (lengths in metres), as it is given.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIPnxParm;

class KyrIPnxParm : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Valuate(double value) = 0;
    virtual double GetValue() = 0;
    // Whether the parameter was ever valuated.
    virtual int IsValuated() = 0;
    // The value of a text parameter as its text; false when the parameter holds no text value.
    virtual bool GetTextValue(KyrUnicodeString& text) = 0;
    // Gives a text parameter that text as its value; E_FAIL for a parameter of another kind.
    virtual HRESULT ValuateText(const KyrUnicodeString& text) = 0;
};
typedef KyrSmartPtr<KyrIPnxParm> KyrIPnxParm_var;
