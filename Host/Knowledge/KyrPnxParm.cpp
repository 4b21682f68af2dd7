#include "KyrPnxParm.h"

KyrImplementClass(KyrPnxParm, Implementation, KyrSpecObject, KyrNull);

void* KyrPnxParm::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPnxParm) return static_cast<KyrIPnxParm*>(this);
    if (iid == IID_KyrIParmAsStored) return static_cast<KyrIParmAsStored*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrPnxParm::Valuate(double value) {
    _value = value;
    _valuated = true;
    return S_OK;
}

KyrPnxParm* KyrPnxParm::FromComponent(KyrBaseUnknown* component) {
    return dynamic_cast<KyrPnxParm*>(KyrSpecObject::FromComponent(component));
}
