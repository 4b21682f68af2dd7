// Services of the product structure on the objects of its documents.
#pragma once
#include "KyrIPLMComponent.h"

class KyrPLMComponentInterfacesServices {
public:
    // The product component an object belongs to: the object itself when it is a component, else the reference
    // its document is a representation of. S_OK; E_FAIL, null, for an object outside a product (or null).
    static HRESULT GetPLMComponentOf(KyrBaseUnknown* object, KyrIPLMComponent_var& component);
    // A new descriptor factory (what "PLMOmbVirtualObjectDescriptorFactory" makes); caller's reference.
    static KyrBaseUnknown* NewDescriptorFactory();

    KyrPLMComponentInterfacesServices() = delete;
};
