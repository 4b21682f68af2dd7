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
    // Whether users may not change the parameter (by default 0), and its magnitude (by default none).
    virtual int IsReadOnly();
    virtual KyrBaseUnknown_var GetMagnitude();
    // The value of a text parameter as its text; false when the parameter holds no text value (by default).
    virtual bool GetTextValue(KyrUnicodeString& text);
    // Gives a text parameter that text as its value; E_FAIL for a parameter of another kind (by default).
    virtual HRESULT ValuateText(const KyrUnicodeString& text);
};
typedef KyrSmartPtr<KyrIPnxParm> KyrIPnxParm_var;
