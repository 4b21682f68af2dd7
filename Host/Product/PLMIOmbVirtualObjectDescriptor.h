// The descriptor of an object in a product structure.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_PLMIOmbVirtualObjectDescriptor;

class PLMIOmbVirtualObjectDescriptor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Binds the descriptor: the product component the object lives in.
    virtual HRESULT Bind(KyrBaseUnknown_var& component) = 0;
    // The object the descriptor designates (its leaf), asked for an interface; S_OK with null when it designates
    // none. A descriptor that keeps no leaf answers E_NOTIMPL.
    virtual HRESULT GetLeafObject(const KyrIID& iid, void** object) {
        if (object) *object = nullptr;
        (void)iid;
        return E_NOTIMPL;
    }
    // Makes the object (null for none) the one the descriptor designates.
    virtual HRESULT SetLeafObject(KyrBaseUnknown* object) {
        (void)object;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<PLMIOmbVirtualObjectDescriptor> PLMIOmbVirtualObjectDescriptor_var;
