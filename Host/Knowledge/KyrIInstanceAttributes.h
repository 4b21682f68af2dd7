// The attributes of a knowledge instance, read by name.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIInstanceAttributes;

class KyrIInstanceAttributes : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The value of the named attribute; null when the object has no such attribute.
    virtual HRESULT GetValue(const KyrString& name, KyrBaseUnknown_var& value) = 0;
    // Writes the named attribute from the value; an object whose attributes cannot be written answers E_NOTIMPL.
    virtual HRESULT SetValue(const KyrString& /*name*/, const KyrBaseUnknown_var& /*value*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIInstanceAttributes> KyrIInstanceAttributes_var;
