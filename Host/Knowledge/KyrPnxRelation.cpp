#include "KyrPnxRelation.h"

KyrImplementClass(KyrPnxRelation, Implementation, KyrSpecObject, KyrNull);

void* KyrPnxRelation::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPnxRelation) return static_cast<KyrIPnxRelation*>(this);
    if (iid == IID_KyrIPnxRelationExp) return static_cast<KyrIPnxRelationExp*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrUnicodeString KyrPnxRelation::GetBody(KyrPnx::Boolean, KyrIParmPublisher_var) {
    return _body;
}
