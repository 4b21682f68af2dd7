#include "KyrPrdInstancePath.h"

KyrImplementClass(KyrPrdInstancePath, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrPrdInstanceStandIn, Implementation, KyrBaseUnknown, KyrNull);

void* KyrPrdInstanceStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPrdObject && _productObject) return static_cast<KyrIPrdObject*>(this);
    if (iid == IID_KyrIPLMComponent && _component) return static_cast<KyrIPLMComponent*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}
