#include "KyrPrdProductStandIn.h"

KyrImplementClass(KyrPrdProductStandIn, Implementation, KyrSpecObject, KyrNull);

KyrPrdProductStandIn::KyrPrdProductStandIn(const char* name) : KyrSpecObject("Product", name) {}

void* KyrPrdProductStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIProduct) return static_cast<KyrIProduct*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}
