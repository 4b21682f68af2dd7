// The descriptor of an object in a product structure.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_PLMIOmbVirtualObjectDescriptor;

class PLMIOmbVirtualObjectDescriptor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Binds the descriptor: the product component the object lives in.
    virtual HRESULT Bind(KyrBaseUnknown_var& component) = 0;
};
typedef KyrSmartPtr<PLMIOmbVirtualObjectDescriptor> PLMIOmbVirtualObjectDescriptor_var;
