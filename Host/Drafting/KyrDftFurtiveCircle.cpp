#include "KyrDftFurtiveCircle.h"

const KyrIID IID_KyrDftFurtiveCircle = {0x63b0e9a4, 0x1f52, 0x4d87, {0x9c, 0x35, 0xa8, 0x0d, 0x72, 0xe4, 0x19, 0x5b}};
KyrImplementInterface(KyrDftFurtiveCircle, IID_KyrDftFurtiveCircle);
KyrImplementClass(KyrDftFurtiveCircleStandIn, Implementation, KyrBaseUnknown, KyrNull);

void* KyrDftFurtiveCircleStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrDftFurtiveCircle) return static_cast<KyrDftFurtiveCircle*>(this);
    if (iid == IID_IDMCircle2D) return _hasCircle ? static_cast<IDMCircle2D*>(this) : nullptr;
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDftFurtiveCircleStandIn::GetCenter(KyrMathPoint2D& centre) {
    if (!_hasCircle) return E_FAIL;
    centre = _centre;
    return S_OK;
}

HRESULT KyrDftFurtiveCircleStandIn::GetRadius(double& radius) {
    if (!_hasCircle) return E_FAIL;
    radius = _radius;
    return S_OK;
}
