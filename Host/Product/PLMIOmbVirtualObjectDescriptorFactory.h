// What makes empty descriptors of a product structure (made by the class name
// "PLMOmbVirtualObjectDescriptorFactory").
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_PLMIOmbVirtualObjectDescriptorFactory;

class PLMIOmbVirtualObjectDescriptorFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new empty descriptor, with the caller's reference. S_OK.
    virtual HRESULT CreateDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) = 0;
};
typedef KyrSmartPtr<PLMIOmbVirtualObjectDescriptorFactory> PLMIOmbVirtualObjectDescriptorFactory_var;
