// Named properties of a feature, beside its attributes. Short values are unsigned 16-bit integers.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIProperty;

class KyrIProperty : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int ExistsProperty(const char* name) = 0;
    // E_FAIL and 0 when the property is absent.
    virtual HRESULT GetShortProperty(const char* name, unsigned short& value) = 0;
    virtual HRESULT SetShortProperty(const char* name, unsigned short value) = 0;
    // S_OK, S_FALSE when absent.
    virtual HRESULT RemoveProperty(const char* name) = 0;
};
typedef KyrSmartPtr<KyrIProperty> KyrIProperty_var;
