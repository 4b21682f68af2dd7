// A drafting object linked to a 3D object (the object it was generated from or annotates).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftLinkableObject;

class KyrIDftLinkableObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) = 0;
    // The product and the representation instance the linked object is reached through.
    virtual HRESULT GetProductAndInstance(KyrBaseUnknown_var& product, KyrBaseUnknown_var& instance) {
        product = instance = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDftLinkableObject> KyrIDftLinkableObject_var;
