#include "PLMVirtualObjectDescriptor.h"

KyrImplementClass(PLMVirtualObjectDescriptor, Implementation, PLMIOmbVirtualObjectDescriptor, KyrNull);

void* PLMVirtualObjectDescriptor::QueryOwnInterface(const KyrIID& iid) {
    return iid == IID_PLMIOmbVirtualObjectDescriptor ? static_cast<PLMIOmbVirtualObjectDescriptor*>(this) : nullptr;
}

HRESULT PLMVirtualObjectDescriptor::Bind(KyrBaseUnknown_var& component) {
    component = nullptr;
    return E_FAIL;
}

HRESULT PLMVirtualObjectDescriptor::GetLeafObject(const KyrIID& iid, void** object) {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    KyrBaseUnknown* leaf = _leaf.Raw();
    if (!leaf) return S_OK;
    return leaf->QueryInterface(iid, object);
}

HRESULT PLMVirtualObjectDescriptor::SetLeafObject(KyrBaseUnknown* object) {
    _leaf.Set(object);
    return S_OK;
}
