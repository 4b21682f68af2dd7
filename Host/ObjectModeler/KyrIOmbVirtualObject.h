// An object that stands in for another (a virtual object): asked, it answers the object it stands for.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIOmbVirtualObject;

class KyrIOmbVirtualObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The object it stands for, asked for an interface; S_OK with null when it stands for none.
    virtual HRESULT GetRealObject(const KyrIID& iid, void** object) = 0;
};
typedef KyrSmartPtr<KyrIOmbVirtualObject> KyrIOmbVirtualObject_var;
