#include "KyrDftAxisSystemStandIn.h"

KyrImplementClass(KyrDftAxisSystemStandIn, Implementation, KyrSpecObject, KyrNull);

KyrDftAxisSystemStandIn::KyrDftAxisSystemStandIn() : KyrSpecObject("DftAxisSystem", "DftAxisSystem") {}

void* KyrDftAxisSystemStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDftAxisSysteme) return static_cast<KyrIDftAxisSysteme*>(this);
    if (iid == IID_KyrIMf3DAxisSystem && _hasAxis) return static_cast<KyrIMf3DAxisSystem*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDftAxisSystemStandIn::GetObject(KyrBaseUnknown_var& object) {
    object = static_cast<KyrISpecObject*>(this);
    return S_OK;
}

HRESULT KyrDftAxisSystemStandIn::Get3DAxisSystem(KyrBaseUnknown_var& axisSystem) {
    axisSystem = nullptr;
    if (!_hasAxis) return E_FAIL;
    axisSystem = static_cast<KyrIMf3DAxisSystem*>(this);
    return S_OK;
}

HRESULT KyrDftAxisSystemStandIn::GetAxis(KyrMathAxis& axis) {
    if (!_hasAxis) return E_FAIL;
    axis = _axis;
    return S_OK;
}
