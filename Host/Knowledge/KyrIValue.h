// A knowledge value read by its kind: each read answers E_FAIL, output untouched, for a value of another kind. A
// real is read from a real, a length or an angle; a text from a text or an enumeration (the text of its position).
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIValue;

class KyrIValue : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT AsBoolean(bool& value) = 0;
    virtual HRESULT AsInteger(int& value) = 0;
    virtual HRESULT AsReal(double& value) = 0;
    virtual HRESULT AsString(KyrUnicodeString& value) = 0;
};
typedef KyrSmartPtr<KyrIValue> KyrIValue_var;
