#include "KyrIUnknownList.h"

const KyrIID IID_KyrIUnknownList = {0x5e1d0202, 0x2207, 0x4a13, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x22, 0x07, 0x13}};
KyrImplementInterface(KyrIUnknownList, IID_KyrIUnknownList);

HRESULT KyrIUnknownListImpl::Add(KyrBaseUnknown* component) {
    if (!component) return E_INVALIDARG;
    _items.emplace_back(component);
    return S_OK;
}

KyrBaseUnknown* KyrIUnknownListImpl::Item(int position) {
    return position >= 1 && position <= Count() ? _items[static_cast<size_t>(position - 1)].get() : nullptr;
}

void* KyrIUnknownListImpl::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIUnknownList) return static_cast<KyrIUnknownList*>(this);
    return KyrIUnknownList::QueryOwnInterface(iid);
}
