// The services that make and remove the contextual links of consumers, made by class name
// ("PLMContextualLinkServices", through KyrInstantiateComponent).
#pragma once
#include "PLMContextualLinkConsumer.h"
#include "PLMIContextualLink.h"

extern const KyrIID IID_PLMIContextualLinkServices;

class PLMIContextualLinkServices : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Makes a link to the pointed descriptor seen from the context descriptor and keeps it in the consumer's
    // attribute of its role. The value and the three trailing arguments are the caller's options.
    virtual HRESULT CreateContextualLink(const PLMContextualLinkConsumer& consumer,
                                         PLMIOmbVirtualObjectDescriptor* pointed,
                                         PLMIOmbVirtualObjectDescriptor* context, int value, const void* first,
                                         const void* second, const void* third) = 0;
    // Removes the link the consumer keeps under its role.
    virtual HRESULT RemoveContextualLink(const PLMContextualLinkConsumer& consumer, int mode) = 0;
};
typedef KyrSmartPtr<PLMIContextualLinkServices> PLMIContextualLinkServices_var;
