#include "KyrDrwAssociativeOrientation.h"

KyrImplementClass(KyrDrwAssociativeOrientation, Implementation, KyrSpecObject, KyrNull);

KyrDrwAssociativeOrientation::KyrDrwAssociativeOrientation(KyrBaseUnknown* reference, int parameter)
    : KyrSpecObject("DrwAssociativeOrientation", "DrwAssociativeOrientation"),
      _reference(reference),
      _parameter(parameter) {}

void* KyrDrwAssociativeOrientation::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwAssociativeOrientation) return static_cast<KyrIDrwAssociativeOrientation*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwAssociativeOrientation::GetReference(KyrBaseUnknown_var& element) {
    element = _reference;
    return S_OK;
}
