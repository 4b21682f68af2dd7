#include "KyrAnnObjectDescriptorToolbox.h"

namespace {
class DescriptorLinkable : public KyrIDftLinkableObject {
public:
    explicit DescriptorLinkable(PLMIOmbVirtualObjectDescriptor* descriptor) : _descriptor(descriptor) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDftLinkableObject) return static_cast<KyrIDftLinkableObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) override {
        linked = KyrBaseUnknown_var(_descriptor.get());
        return S_OK;
    }

private:
    PLMIOmbVirtualObjectDescriptor_var _descriptor;
};
}  // namespace

HRESULT KyrAnnObjectDescriptorToolbox::ConvertVirtualObjectDescriptor2DftLinkableObject(
    PLMIOmbVirtualObjectDescriptor* descriptor, KyrIDftLinkableObject_var& linkable) {
    linkable = nullptr;
    if (!descriptor) return E_INVALIDARG;
    linkable = KyrAdopt(static_cast<KyrIDftLinkableObject*>(new DescriptorLinkable(descriptor)));
    return S_OK;
}
