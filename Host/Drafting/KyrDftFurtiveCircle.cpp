#include "KyrDftFurtiveCircle.h"

#include <cmath>

const KyrIID IID_KyrDftFurtiveCircle = {0x63b0e9a4, 0x1f52, 0x4d87, {0x9c, 0x35, 0xa8, 0x0d, 0x72, 0xe4, 0x19, 0x5b}};
KyrImplementInterface(KyrDftFurtiveCircle, IID_KyrDftFurtiveCircle);
KyrImplementClass(KyrDftFurtiveCircleStandIn, Implementation, KyrDftFurtiveGeometry, KyrNull);

namespace {
constexpr double kTwoPi = 6.28318530717958647692;
}

KyrDftFurtiveCircle_var KyrDftFurtiveCircle::Create(const KyrMathPoint2D& centre, double radius, double start,
                                                    double end, KyrBaseUnknown* owner) {
    return KyrAdopt(
        static_cast<KyrDftFurtiveCircle*>(new KyrDftFurtiveCircleStandIn(centre, radius, start, end, owner)));
}

void* KyrDftFurtiveCircleStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrDftFurtiveCircle) return static_cast<KyrDftFurtiveCircle*>(this);
    if (iid == IID_IDMCircle2D) return _hasCircle ? static_cast<IDMCircle2D*>(this) : nullptr;
    if (iid == IID_IDMCurve2D) return _hasCircle ? static_cast<IDMCurve2D*>(this) : nullptr;
    return KyrDftFurtiveGeometry::QueryOwnInterface(iid);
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

HRESULT KyrDftFurtiveCircleStandIn::GetAngles(double& start, double& end) const {
    if (!_hasCircle) return E_FAIL;
    start = _start;
    end = _end;
    return S_OK;
}

double KyrDftFurtiveCircleStandIn::Sweep() const {
    if (IsWhole()) return kTwoPi;
    double sweep = std::fmod(_end - _start, kTwoPi);
    if (sweep <= 0.0) sweep += kTwoPi;
    return sweep;
}

HRESULT KyrDftFurtiveCircleStandIn::GetParamExtremities(double& start, double& end) {
    if (!_hasCircle) return E_FAIL;
    start = 0.0;
    end = Sweep() * _radius;
    return S_OK;
}

HRESULT KyrDftFurtiveCircleStandIn::GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) {
    if (!_hasCircle) return E_FAIL;
    double first = 0.0, last = 0.0;
    GetParamExtremities(first, last);
    EvalPoint(first, start);
    EvalPoint(last, end);
    return S_OK;
}

HRESULT KyrDftFurtiveCircleStandIn::EvalPoint(double parameter, KyrMathPoint2D& point) {
    if (!_hasCircle || _radius == 0.0) return E_FAIL;
    const double angle = _start + parameter / _radius;
    point = KyrMathPoint2D(_centre.GetX() + _radius * std::cos(angle), _centre.GetY() + _radius * std::sin(angle));
    return S_OK;
}
