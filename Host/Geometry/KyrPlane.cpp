#include "KyrPlane.h"

KyrImplementClass(KyrPlane, Implementation, KyrGkxObject, KyrNull);

KyrPlane::KyrPlane(const KyrMathPoint& origin, const KyrMathVector& first, const KyrMathVector& second)
    : _origin(origin), _u(first), _v(second) {
    _u.Normalize();
    _v = _v - _u * _v.Dot(_u);
    _v.Normalize();
}

void KyrPlane::GetParam(const KyrMathPoint& point, KyrSurParam& param) const {
    KyrMathVector offset = point - _origin;
    param.SetParam(offset.Dot(_u), offset.Dot(_v));
}

KyrMathPoint KyrPlane::EvalPoint(const KyrSurParam& param) const {
    return _origin + _u * param.GetU() + _v * param.GetV();
}
