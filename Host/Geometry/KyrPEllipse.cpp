/*
 * Evaluates an elliptic arc in the frame of its major direction and the perpendicular, then turns
 * the result into surface parameters. The parameter is an angle, so the period is one turn
 * whatever the radii.
 */
#include "KyrPEllipse.h"

#include <cmath>

#include "KyrMathConstants.h"

KyrImplementClass(KyrPEllipse, Implementation, KyrPCurve, KyrNull);

KyrPEllipse::KyrPEllipse(KyrPlane* surface, const KyrSurParam& center, const KyrMathVector2D& major,
                         double majorRadius, double minorRadius, double startAngle, double endAngle)
    : KyrPCurve(surface, KyrCrvLimits(KyrCrvParam(startAngle), KyrCrvParam(endAngle))),
      _center(center),
      _major(major),
      _a(majorRadius),
      _b(minorRadius) {
    _major.Normalize();
}

void KyrPEllipse::GetMaxLimits(KyrCrvLimits& limits) const {
    KyrCrvParam low;
    GetStartParam(low);
    limits = KyrCrvLimits(low, KyrCrvParam(low.GetParam() + GetPeriod()));
}

double KyrPEllipse::GetPeriod() const {
    return Kyr2PI;
}

double KyrPEllipse::SupportParam(const KyrMathPoint2D& point) const {
    const double dx = point.GetX() - _center.GetU(), dy = point.GetY() - _center.GetV();
    const double along = dx * _major.GetX() + dy * _major.GetY(), across = -dx * _major.GetY() + dy * _major.GetX();
    // Dividing by the semi-axes maps the ellipse onto the unit circle, where atan2 gives the
    // eccentric angle. With semi-axes 4 and 2, the point 2 across and 0 along gives atan2(1, 0) =
    // pi/2.
    const double angle = std::atan2(_b > 0.0 ? across / _b : 0.0, _a > 0.0 ? along / _a : 0.0);
    KyrCrvParam low;
    GetStartParam(low);
    // The second remainder brings negative differences into the turn that starts at the low limit.
    return low.GetParam() + std::fmod(std::fmod(angle - low.GetParam(), Kyr2PI) + Kyr2PI, Kyr2PI);
}

KyrMathPoint2D KyrPEllipse::PointAt(double param) const {
    const double along = _a * std::cos(param), across = _b * std::sin(param);
    return {_center.GetU() + along * _major.GetX() - across * _major.GetY(),
            _center.GetV() + along * _major.GetY() + across * _major.GetX()};
}

KyrMathVector2D KyrPEllipse::TangentAt(double param) const {
    const double along = -_a * std::sin(param), across = _b * std::cos(param);
    KyrMathVector2D tangent(along * _major.GetX() - across * _major.GetY(),
                            along * _major.GetY() + across * _major.GetX());
    // The derivative by angle varies in length, for semi-axes 4 and 2 from 2 at angle 0 to 4 at
    // pi/2, so it is scaled to one.
    tangent.Normalize();
    return tangent;
}
