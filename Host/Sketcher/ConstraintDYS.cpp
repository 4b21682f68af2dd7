#include "ConstraintDYS.h"

#include "KyrI2DHybConstraint.h"

KyrImplementClass(ConstraintDYS, Implementation, KyrMfCst, KyrNull);

void* ConstraintDYS::QueryOwnInterface(const KyrIID& iid) {
    if (_hybrid && iid == IID_KyrI2DHybConstraint) return static_cast<KyrI2DHybConstraint*>(this);
    return KyrMfCst::QueryOwnInterface(iid);
}
