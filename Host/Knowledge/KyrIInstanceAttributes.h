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
};
typedef KyrSmartPtr<KyrIInstanceAttributes> KyrIInstanceAttributes_var;
