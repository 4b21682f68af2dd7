#include "KyrIDrwDimValueProvider.h"

const KyrIID IID_KyrIDrwDimValueProvider = {0x9e3a5f17, 0xd20c, 0x4a6b, {0x87, 0x41, 0x5d, 0x2c, 0xe9, 0x06, 0xb3, 0x7f}};
KyrImplementInterface(KyrIDrwDimValueProvider, IID_KyrIDrwDimValueProvider);
KyrImplementClass(KyrDimValueProviderStandIn, Implementation, KyrBaseUnknown, KyrNull);

void* KyrDimValueProviderStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwDimValueProvider) return static_cast<KyrIDrwDimValueProvider*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDimValueProviderStandIn::GetValue(double& answer) {
    ++calls;
    if (SUCCEEDED(status)) answer = value;
    return status;
}
