#include "KyrDrwConnector.h"

KyrImplementClass(KyrDrwConnector, Implementation, KyrBaseUnknown, KyrNull);

void* KyrDrwConnector::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwConnector) return static_cast<KyrIDrwConnector*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDrwConnector::GetType(int& type) {
    type = _type;
    return S_OK;
}

HRESULT KyrDrwConnector::GetElements(KyrOmxBaseVector& elements) {
    elements.RemoveAll();
    if (FAILED(_elementsStatus)) return _elementsStatus;
    for (auto& element : _elements) elements.Append(element);
    return S_OK;
}
