#include "KyrPnxParm.h"

KyrImplementClass(KyrPnxParm, Implementation, KyrSpecObject, KyrNull);

KyrPnxParm* KyrPnxParm::FromComponent(KyrBaseUnknown* component) {
    return dynamic_cast<KyrPnxParm*>(KyrSpecObject::FromComponent(component));
}
