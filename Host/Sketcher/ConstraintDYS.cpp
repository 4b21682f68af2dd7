#include "ConstraintDYS.h"

KyrImplementClass(ConstraintDYS, Implementation, KyrSpecObject, KyrNull);

void* ConstraintDYS::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDimCst) return static_cast<KyrIDimCst*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}
