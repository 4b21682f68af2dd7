#include "KyrTTRSLocalAxisSystem.h"

KyrImplementClass(KyrTTRSLocalAxisSystem, Implementation, KyrBaseUnknown, KyrNull);

void* KyrTTRSLocalAxisSystem::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrITTRSLocalAxisSystem) return static_cast<KyrITTRSLocalAxisSystem*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrTTRSLocalAxisSystem::ComputePoint(double u, double v, double w, double& x, double& y, double& z) {
    if (FAILED(_status)) return _status;
    const KyrMathPoint point = _axis.GetOrigin() + KyrMathVector(_axis.GetFirstDirection()) * u +
                               KyrMathVector(_axis.GetSecondDirection()) * v +
                               KyrMathVector(_axis.GetThirdDirection()) * w;
    x = point.GetX();
    y = point.GetY();
    z = point.GetZ();
    return _status;
}
