// An object seen by the knowledge engine: its knowledge type and its attributes by name.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIInstance;

class KyrIInstance : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The knowledge type of the object.
    virtual HRESULT GetType(KyrString& typeName) = 0;
    // The value of the named attribute; null when the object has no such attribute.
    virtual HRESULT GetValue(const KyrString& name, KyrBaseUnknown_var& value) = 0;
};
typedef KyrSmartPtr<KyrIInstance> KyrIInstance_var;
