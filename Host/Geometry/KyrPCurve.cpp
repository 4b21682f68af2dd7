/*
 * Evaluates bounded lines and circular arcs in the two surface parameters of a plane. The base
 * class keeps the limits and answers its queries through PointAt and TangentAt, which the line and
 * the circle supply and which do not clamp to the limits. Both measure their parameter in arc
 * length, so the circle divides by its radius to get an angle and tangents come out with unit
 * length. SupportParam goes the other way, from a point to a parameter.
 */
#include "KyrPCurve.h"

#include <cmath>

#include "KyrMathConstants.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"

const KyrCrvEvalCommand KyrCrvEvalCommand::EvalPoint(0);
const KyrCrvEvalCommand KyrCrvEvalCommand::EvalUpToFirstDerivative(1);

KyrImplementClass(KyrPCurve, Implementation, KyrCurve, KyrNull);
KyrImplementClass(KyrPLine, Implementation, KyrPCurve, KyrNull);
KyrImplementClass(KyrPCircle, Implementation, KyrPCurve, KyrNull);

void* KyrPCurve::QueryOwnInterface(const KyrIID& iid) {
    // The cast moves the pointer to the IDMCurve2D base inside the object. Handing out this
    // directly as an untyped pointer would give the caller the wrong base.
    if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
    return KyrGkxObject::QueryOwnInterface(iid);
}

HRESULT KyrPCurve::GetParamExtremities(double& start, double& end) {
    start = _limits.GetLow().GetParam();
    end = _limits.GetHigh().GetParam();
    return S_OK;
}

HRESULT KyrPCurve::GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) {
    start = PointAt(_limits.GetLow().GetParam());
    end = PointAt(_limits.GetHigh().GetParam());
    return S_OK;
}

HRESULT KyrPCurve::EvalPoint(double param, KyrMathPoint2D& point) {
    // NaN and infinities are refused before the evaluation, and the output point is left alone.
    if (!std::isfinite(param)) return E_INVALIDARG;
    point = PointAt(param);
    return S_OK;
}

void KyrPCurve::SetLimits(const KyrCrvLimits& limits) {
    // Equal limits pass this test, so a curve of zero length is allowed.
    if (limits.GetLow() > limits.GetHigh()) return;
    _limits = limits;
}

void KyrPCurve::Eval(const KyrCrvParam& param, KyrSurParam& point) const {
    KyrMathPoint2D at = PointAt(param.GetParam());
    point.SetParam(at.GetX(), at.GetY());
}

void KyrPCurve::Eval(const KyrCrvParam& param, const KyrCrvEvalCommand& command, KyrSurParam* point,
                     KyrMathVector2D* firstDerivative) const {
    if (point) Eval(param, *point);
    if (firstDerivative && command.GetOrder() >= 1) *firstDerivative = TangentAt(param.GetParam());
}

// The parameter is 0 at the start and the distance between the points at the end. From (1, 2) to
// (4, 6) the limits are 0 and 5 and the direction is (0.6, 0.8), so parameter 5 gives (4, 6)
// again.
KyrPLine::KyrPLine(KyrPlane* surface, const KyrSurParam& start, const KyrSurParam& end)
    : KyrPCurve(surface, KyrCrvLimits(KyrCrvParam(0.0),
                                      KyrCrvParam(std::hypot(end.GetU() - start.GetU(), end.GetV() - start.GetV())))),
      _origin(start.GetU(), start.GetV()),
      _direction(end.GetU() - start.GetU(), end.GetV() - start.GetV()) {
    _direction.Normalize();
}

void KyrPLine::GetStartPoint(KyrSurParam& point) const {
    KyrCrvParam start;
    GetStartParam(start);
    Eval(start, point);
}

void KyrPLine::GetEndPoint(KyrSurParam& point) const {
    KyrCrvParam end;
    GetEndParam(end);
    Eval(end, point);
}

void KyrPLine::GetMaxLimits(KyrCrvLimits& limits) const {
    limits = KyrCrvLimits(KyrCrvParam(-MaxExtent), KyrCrvParam(MaxExtent));
}

double KyrPLine::SupportParam(const KyrMathPoint2D& point) const {
    // With a unit direction the dot product is the signed distance from the start, negative for a
    // point behind it.
    return (point - _origin).Dot(_direction);
}

KyrMathPoint2D KyrPLine::PointAt(double param) const {
    return _origin + _direction * param;
}

KyrMathVector2D KyrPLine::TangentAt(double) const {
    return _direction;
}

// Angles become arc lengths here: radius 2 with angles 0 and pi/2 gives limits 0 and pi.
KyrPCircle::KyrPCircle(KyrPlane* surface, double radius, const KyrSurParam& center, double startAngle, double endAngle)
    : KyrPCurve(surface, KyrCrvLimits(KyrCrvParam(startAngle * radius), KyrCrvParam(endAngle * radius))),
      _radius(radius),
      _center(center) {}

double KyrPCircle::GetStartAngle() const {
    KyrCrvParam low;
    GetStartParam(low);
    // The angle is worked out from the current limits, so it follows SetLimits. The test avoids a
    // division by a zero radius.
    return _radius > 0.0 ? low.GetParam() / _radius : 0.0;
}

double KyrPCircle::GetEndAngle() const {
    KyrCrvParam high;
    GetEndParam(high);
    return _radius > 0.0 ? high.GetParam() / _radius : 0.0;
}

void KyrPCircle::GetMaxLimits(KyrCrvLimits& limits) const {
    KyrCrvParam low;
    GetStartParam(low);
    limits = KyrCrvLimits(low, KyrCrvParam(low.GetParam() + GetPeriod()));
}

double KyrPCircle::GetPeriod() const {
    return Kyr2PI * _radius;
}

double KyrPCircle::SupportParam(const KyrMathPoint2D& point) const {
    double angle = std::atan2(point.GetY() - _center.GetV(), point.GetX() - _center.GetU());
    KyrCrvParam low;
    GetStartParam(low);
    double param = angle * _radius;
    double period = GetPeriod();
    // Without a period the fmod below would give NaN, so the low limit is the answer.
    if (period <= 0.0) return low.GetParam();
    // fmod keeps the sign of its first argument, so one period is added and the remainder taken
    // again. With radius 1, low limit 0 and angle -pi/2, -1.571 becomes 4.712.
    param = low.GetParam() + std::fmod(std::fmod(param - low.GetParam(), period) + period, period);
    return param;
}

KyrMathPoint2D KyrPCircle::PointAt(double param) const {
    double angle = _radius > 0.0 ? param / _radius : 0.0;
    return {_center.GetU() + _radius * std::cos(angle), _center.GetV() + _radius * std::sin(angle)};
}

KyrMathVector2D KyrPCircle::TangentAt(double param) const {
    double angle = _radius > 0.0 ? param / _radius : 0.0;
    return {-std::sin(angle), std::cos(angle)};
}
