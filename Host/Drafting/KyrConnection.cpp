/*
 * Answers KyrIConnection itself and leaves other interface requests to the KyrSpecObject base.
 */
#include "KyrConnection.h"

KyrImplementClass(KyrConnection, Implementation, KyrSpecObject, KyrNull);

void* KyrConnection::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIConnection) return static_cast<KyrIConnection*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}
