// A drafting object linked to a 3D object (the object it was generated from or annotates).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftLinkableObject;

class KyrIDftLinkableObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) = 0;
};
typedef KyrSmartPtr<KyrIDftLinkableObject> KyrIDftLinkableObject_var;
