/*
 * Evaluates lines, circles, ellipses and points in the plane and lets the sketch solver move some
 * of them. Interface queries climb a chain: the concrete class answers its own interface, then
 * KyrDMCurve2D (for curves), KyrDMElement2D and KyrBaseUnknown take the rest. End points rest on
 * the stored parameter range and the concrete class's EvalPoint, so range and shape must change
 * together. Unknowns are read and written in one fixed order, and WriteUnknowns of a line or
 * circle also recomputes the range.
 */
#include "KyrDMGeometry2D.h"

#include <cmath>

#include "KyrAnnGeomToolBox.h"
#include "KyrGeoFactory.h"
#include "KyrMathConstants.h"

KyrImplementClass(KyrDMLine2D, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrDMCircle2D, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrDMEllipse2D, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrDMPoint2D, Implementation, KyrBaseUnknown, KyrNull);

void* KyrDMElement2D::QueryOwnInterface(const KyrIID& iid) {
    // The cast comes before the conversion to void*, because with several bases an interface can
    // sit at its own address within the object.
    if (iid == IID_KyrI2DWFGeometry) return static_cast<KyrI2DWFGeometry*>(this);
    if (void* inContext = QueryContextInterface(iid)) return inContext;
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDMElement2D::GetView(KyrBaseUnknown_var& view) {
    view = _view;
    return _view ? S_OK : E_FAIL;
}

void* KyrDMCurve2D::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
    if (iid == IID_KyrI2DCurve) return static_cast<KyrI2DCurve*>(this);
    if (iid == IID_KyrI2DEquivalentGeometry) return static_cast<KyrI2DEquivalentGeometry*>(this);
    return KyrDMElement2D::QueryOwnInterface(iid);
}

HRESULT KyrDMCurve2D::GetParamExtremities(double& start, double& end) {
    start = _start;
    end = _end;
    return S_OK;
}

HRESULT KyrDMCurve2D::GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) {
    if (FAILED(EvalPoint(_start, start))) return E_FAIL;
    return FAILED(EvalPoint(_end, end)) ? E_FAIL : S_OK;
}

KyrDMLine2D::KyrDMLine2D(const KyrMathPoint2D& start, const KyrMathPoint2D& end)
    : KyrDMCurve2D(0.0, start.DistanceTo(end)), _origin(start), _along(end - start) {
    // Unit length makes the parameter a distance: from (0,0) to (3,4) the range is 0 to 5, _along
    // is (0.6, 0.8) and parameter 2.5 gives (1.5, 2).
    _along.Normalize();
}

void* KyrDMLine2D::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_IDMLine2D) return static_cast<IDMLine2D*>(this);
    return KyrDMCurve2D::QueryOwnInterface(iid);
}

HRESULT KyrDMLine2D::EvalPoint(double parameter, KyrMathPoint2D& point) {
    point = _origin + _along * parameter;
    return S_OK;
}

HRESULT KyrDMLine2D::EvalFirstDeriv(double, KyrMathVector2D& tangent) {
    tangent = _along;
    return S_OK;
}

HRESULT KyrDMLine2D::GetParamOnCurve(const KyrMathPoint2D& point, double& parameter, int, int, int) {
    const double square = _along.SquareNorm();
    if (square == 0.0) return E_FAIL;
    // Not clamped to the segment: on a line from (0,0) to (10,0), the point (-2,5) gives -2 and
    // (12,5) gives 12.
    parameter = (point - _origin).Dot(_along) / square;
    return S_OK;
}

HRESULT KyrDMLine2D::GetDirection(KyrMathDirection2D& direction) {
    if (_along.SquareNorm() == 0.0) return E_FAIL;
    direction = KyrMathDirection2D(_along);
    return S_OK;
}

HRESULT KyrDMLine2D::GetOrigin(KyrMathPoint2D& origin) {
    origin = _origin;
    return S_OK;
}

void KyrDMLine2D::SetEnds(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
    _origin = start;
    _along = end - start;
    _along.Normalize();
    // The range must follow the new length, or the end point would stay at the old distance from
    // the start.
    SetParamExtremities(0.0, start.DistanceTo(end));
}

void KyrDMLine2D::ReadUnknowns(double* values) const {
    const KyrMathPoint2D last = _origin + _along * EndParameter();
    values[0] = _origin.GetX();
    values[1] = _origin.GetY();
    values[2] = last.GetX();
    values[3] = last.GetY();
}

void KyrDMLine2D::WriteUnknowns(const double* values) {
    SetEnds(KyrMathPoint2D(values[0], values[1]), KyrMathPoint2D(values[2], values[3]));
}

// The base receives arc lengths: radius 10 with angles 0 to pi/2 gives the range 0 to 15.7. The
// angles are kept as well, so that the range can be recomputed when the radius changes.
KyrDMCircle2D::KyrDMCircle2D(const KyrMathPoint2D& center, double radius, double startAngle, double endAngle)
    : KyrDMCurve2D(radius * startAngle, radius * endAngle),
      _center(center),
      _radius(radius),
      _startAngle(startAngle),
      _endAngle(endAngle) {}

void* KyrDMCircle2D::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_IDMCircle2D) return static_cast<IDMCircle2D*>(this);
    return KyrDMCurve2D::QueryOwnInterface(iid);
}

HRESULT KyrDMCircle2D::EvalPoint(double parameter, KyrMathPoint2D& point) {
    if (_radius <= 0.0) return E_FAIL;
    const double angle = parameter / _radius;
    point = _center + KyrMathVector2D(std::cos(angle), std::sin(angle)) * _radius;
    return S_OK;
}

HRESULT KyrDMCircle2D::EvalFirstDeriv(double parameter, KyrMathVector2D& tangent) {
    if (_radius <= 0.0) return E_FAIL;
    const double angle = parameter / _radius;
    // Differentiating by arc length cancels the radius, so the vector has length 1 whatever the
    // circle's size.
    tangent = KyrMathVector2D(-std::sin(angle), std::cos(angle));
    return S_OK;
}

HRESULT KyrDMCircle2D::GetCurvePeriod(double& period) {
    if (_radius <= 0.0) return E_FAIL;
    period = 2.0 * KyrPI * _radius;
    return S_OK;
}

HRESULT KyrDMCircle2D::GetParamOnCurve(const KyrMathPoint2D& point, double& parameter, int, int, int) {
    const KyrMathVector2D radial = point - _center;
    if (_radius <= 0.0 || radial.SquareNorm() == 0.0) return E_FAIL;
    // An infinite or NaN input would make fmod give NaN, which would then go out as a parameter
    // with S_OK.
    if (!std::isfinite(_startAngle) || !std::isfinite(radial.GetX()) || !std::isfinite(radial.GetY())) return E_FAIL;
    // The angle brought into the turn from the start angle, whole turns taken at once.
    double sweep = std::fmod(std::atan2(radial.GetY(), radial.GetX()) - _startAngle, 2.0 * KyrPI);
    // fmod keeps the sign of its first operand, so the difference can be negative. With start
    // angle 3pi/2 and a point at angle 0, -3pi/2 becomes pi/2, and the parameter is 2pi times the
    // radius.
    if (sweep < 0.0) sweep += 2.0 * KyrPI;
    parameter = (_startAngle + sweep) * _radius;
    return S_OK;
}

HRESULT KyrDMCircle2D::GetCenter(KyrMathPoint2D& center) {
    center = _center;
    return S_OK;
}

HRESULT KyrDMCircle2D::GetRadius(double& radius) {
    radius = _radius;
    return S_OK;
}

void KyrDMCircle2D::ReadUnknowns(double* values) const {
    values[0] = _center.GetX();
    values[1] = _center.GetY();
    values[2] = _radius;
}

// The arc keeps its angles; its parameters follow the radius.
void KyrDMCircle2D::WriteUnknowns(const double* values) {
    _center = KyrMathPoint2D(values[0], values[1]);
    _radius = values[2];
    // When the radius goes from 10 to 20 with end angle pi/2, the end parameter goes from 15.7 to
    // 31.4; left at 15.7 it would now stand for pi/4.
    SetParamExtremities(_radius * _startAngle, _radius * _endAngle);
}

// The angles go to the base unscaled, so unlike a circle's, the range does not depend on the
// radii.
KyrDMEllipse2D::KyrDMEllipse2D(const KyrMathPoint2D& center, const KyrMathDirection2D& major, double majorRadius,
                               double minorRadius, double startAngle, double endAngle)
    : KyrDMCurve2D(startAngle, endAngle),
      _center(center),
      _major(major),
      _majorRadius(majorRadius),
      _minorRadius(minorRadius) {}

void* KyrDMEllipse2D::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_IDMEllipse2D) return static_cast<IDMEllipse2D*>(this);
    return KyrDMCurve2D::QueryOwnInterface(iid);
}

HRESULT KyrDMEllipse2D::EvalPoint(double parameter, KyrMathPoint2D& point) {
    // The major direction turned a quarter turn counter-clockwise. With radii 2 and 1, parameter
    // pi/4 gives 1.41 along the major direction and 0.71 along this one.
    const KyrMathVector2D minor(-_major.GetY(), _major.GetX());
    point = _center + _major * (_majorRadius * std::cos(parameter)) + minor * (_minorRadius * std::sin(parameter));
    return S_OK;
}

HRESULT KyrDMEllipse2D::GetCenter(KyrMathPoint2D& center) {
    center = _center;
    return S_OK;
}

HRESULT KyrDMEllipse2D::GetAxes(KyrMathDirection2D& major, double& majorRadius, double& minorRadius) {
    major = _major;
    majorRadius = _majorRadius;
    minorRadius = _minorRadius;
    return S_OK;
}

void* KyrDMPoint2D::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_IDMPoint2D) return static_cast<IDMPoint2D*>(this);
    return KyrDMElement2D::QueryOwnInterface(iid);
}

HRESULT KyrDMPoint2D::GetCoordinates(KyrMathPoint2D& point) {
    point = _point;
    return S_OK;
}

void KyrDMPoint2D::ReadUnknowns(double* values) const {
    values[0] = _point.GetX();
    values[1] = _point.GetY();
}

void KyrDMPoint2D::WriteUnknowns(const double* values) {
    _point = KyrMathPoint2D(values[0], values[1]);
}

namespace {
KyrBaseUnknown_var NewPoint(const KyrMathPoint2D& at) {
    return KyrBaseUnknown_var(KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMPoint2D*>(new KyrDMPoint2D(at)))));
}
}  // namespace

HRESULT KyrDMCurve2D::GetStartPoint(KyrBaseUnknown_var& point) {
    // Both ends are evaluated though one is used, so a failure at either fails the call. Each
    // successful call makes a new point object.
    KyrMathPoint2D start, end;
    if (FAILED(GetEndPoints(start, end))) return E_FAIL;
    point = NewPoint(start);
    return S_OK;
}

HRESULT KyrDMCurve2D::GetEndPoint(KyrBaseUnknown_var& point) {
    KyrMathPoint2D start, end;
    if (FAILED(GetEndPoints(start, end))) return E_FAIL;
    point = NewPoint(end);
    return S_OK;
}

HRESULT KyrDMCurve2D::GetEquivalentGeometry(KyrGeoFactory* factory, KyrPCurve*& curve) {
    // Cleared first and set only once the p-curve exists, so the caller finds null after a
    // failure.
    curve = nullptr;
    if (!factory) return E_FAIL;
    KyrAnn2DGeometry geometry;
    if (FAILED(
            KyrAnnGeomToolBox::Build2DGeometry(static_cast<IDMCurve2D*>(this), KyrAnnConfiguration::Default, geometry)))
        return E_FAIL;
    KyrPCurve* made = nullptr;
    // A success code other than S_OK counts as failure here, as does S_OK without a curve.
    if (geometry.GetPCurve(factory, factory->GetViewPlane(), made) != S_OK || !made) return E_FAIL;
    curve = made;
    return S_OK;
}
