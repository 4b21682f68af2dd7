/*
 * Answers IID_KyrI2DConstraint with its own base and leaves other queries to KyrMfCst.
 */
#include "ConstraintDRW.h"

KyrImplementClass(ConstraintDRW, Implementation, KyrMfCst, KyrNull);

void* ConstraintDRW::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DConstraint) return static_cast<KyrI2DConstraint*>(this);
    return KyrMfCst::QueryOwnInterface(iid);
}
