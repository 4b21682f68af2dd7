// Named properties of a feature, beside its attributes: unsigned 16-bit short values, or CORBAAny values. A name
// holds one property of either form.
#pragma once
#include "CORBAAny.h"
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
    // E_FAIL and an empty value when no value property of that name exists.
    virtual HRESULT GetProperty(const char* name, CORBAAny& value) = 0;
    // Replaces a property of either form; E_INVALIDARG for a null or empty name.
    virtual HRESULT SetProperty(const char* name, const CORBAAny& value) = 0;
};
typedef KyrSmartPtr<KyrIProperty> KyrIProperty_var;
