/*
 * Finds the product component of an object and makes descriptor factories. The lookup tries the
 * object itself, then the link object that holds it as a feature, then KyrPrdComponents, and stops
 * at the first component found.
 */
#include "KyrPLMComponentInterfacesServices.h"

#include "KyrHvzLinkTechnology.h"
#include "KyrPrdComponents.h"
#include "PLMIOmbVirtualObjectDescriptorFactory.h"
#include "PLMVirtualObjectDescriptor.h"

namespace {
class DescriptorFactory : public PLMIOmbVirtualObjectDescriptorFactory {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_PLMIOmbVirtualObjectDescriptorFactory)
            return static_cast<PLMIOmbVirtualObjectDescriptorFactory*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT CreateDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) override {
        // The descriptor starts without a leaf, unlike in KyrPLMStructure::NewDescriptor, which
        // passes one to the constructor.
        descriptor = KyrAdopt(static_cast<PLMIOmbVirtualObjectDescriptor*>(new PLMVirtualObjectDescriptor));
        return S_OK;
    }
};
}  // namespace

HRESULT KyrPLMComponentInterfacesServices::GetPLMComponentOf(KyrBaseUnknown* object, KyrIPLMComponent_var& component) {
    component = KyrIPLMComponent_var(object);
    if (component) return S_OK;
    // A feature held by a link object belongs to it.
    component = KyrIPLMComponent_var(KyrHvzLinkTechnology::LinkObjectOfFeature(object));
    // The order matters: a feature held by a link object yields that link object even if
    // KyrPrdComponents would name another component.
    if (component) return S_OK;
    component = KyrIPLMComponent_var(KyrPrdComponents::ComponentOf(object).get());
    return component ? S_OK : E_FAIL;
}

KyrBaseUnknown* KyrPLMComponentInterfacesServices::NewDescriptorFactory() {
    return static_cast<PLMIOmbVirtualObjectDescriptorFactory*>(new DescriptorFactory);
}
