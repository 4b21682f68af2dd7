/*
 * Answers the geometric questions common to the 2D annotation elements by passing them to one
 * bounded curve, and builds that curve for points, circles, ellipses and polylines. Distances are
 * judged by the element's own configuration. Relimiting replaces the curve and then calls the
 * Relimited hook, through which the closable kinds become open.
 */
#include "KyrAnn2DElement.h"

#include <cmath>

#include "KyrAnn2DGeometry.h"

int KyrAnn2DElement::IsIncluded(const KyrMathPoint2D& point, int flag) const {
    const double distance = flag ? _curve.DistanceTo(point) : _curve.SupportDistanceTo(point);
    return distance <= _configuration.GetTolerance(1) ? 1 : 0;
}

double KyrAnn2DElement::GetParam(const KyrMathPoint2D& point) const {
    double param = 0.0;
    _curve.Foot(point, param);
    return param;
}

KyrMathPoint2D KyrAnn2DElement::ProjectPoint(const KyrMathPoint2D& point) const {
    double param = 0.0;
    return _curve.Foot(point, param);
}

HRESULT KyrAnn2DElement::Relimit(const KyrMathPoint2D& first, const KyrMathPoint2D& second, int flag) {
    const double far = _configuration.GetTolerance(0);
    // Distances are taken to the support, so points beyond the ends of the element are accepted.
    if (_curve.SupportDistanceTo(first) > far || _curve.SupportDistanceTo(second) > far) return E_FAIL;
    const double s1 = GetParam(first), s2 = GetParam(second);
    if (std::fabs(s1 - s2) <= _configuration.GetTolerance(1)) return E_FAIL;
    // With feet at 8 and 3, a set flag gives Between(3, 8) and flag 0 gives Between(8, 3).
    _curve = flag ? _curve.Between(std::fmin(s1, s2), std::fmax(s1, s2)) : _curve.Between(s1, s2);
    // Called once the new curve is in place, so an override sees the relimited element.
    Relimited();
    return S_OK;
}

KyrAnnPoint2D::KyrAnnPoint2D(const KyrMathPoint2D& point, const KyrAnnConfiguration& configuration)
    : KyrAnn2DElement(KyrGeoCurve2D::MakePoint(point), configuration) {}

HRESULT KyrAnnPoint2D::GetRefPoint(int type, const KyrMathPoint2D& anchor, const KyrMathVector2D& direction,
                                   double offset, int domain, const KyrAnnAssociativity& record,
                                   KyrMathPoint2D& point) const {
    // A temporary geometry does the work, which keeps the positioning rules in one place.
    return KyrAnn2DGeometry(*this).GetRefPoint(type, anchor, direction, offset, domain, record, point);
}

HRESULT KyrAnnPoint2D::GetPositioningData(int type, const KyrMathPoint2D& point, const KyrMathVector2D& direction,
                                          const KyrAnnAssociativity& record, double& offset, int& domain) const {
    return KyrAnn2DGeometry(*this).GetPositioningData(type, point, direction, record, offset, domain);
}

KyrAnnCircle2D::KyrAnnCircle2D(const KyrMathPoint2D& center, double radius, const KyrAnnConfiguration& configuration)
    : KyrAnnCircle2D(center, radius, 0.0, 7.0, configuration) {}

// The base is built before _closed, so the curve can already be asked whether it is whole.
KyrAnnCircle2D::KyrAnnCircle2D(const KyrMathPoint2D& center, double radius, double start, double sweep,
                               const KyrAnnConfiguration& configuration)
    : KyrAnn2DElement(KyrGeoCurve2D::MakeCircle(center, radius, start, sweep), configuration),
      _closed(_curve.IsWhole()) {}

KyrAnnEllipse2D::KyrAnnEllipse2D(const KyrMathPoint2D& center, const KyrMathVector2D& axis, double a, double b,
                                 double start, double sweep, const KyrAnnConfiguration& configuration)
    : KyrAnn2DElement(KyrGeoCurve2D::MakeEllipse(center, axis, a, b, start, sweep), configuration),
      _closed(_curve.IsWhole()) {}

KyrAnnCurve2D::KyrAnnCurve2D(std::vector<KyrMathPoint2D> points, bool closed,
                             const KyrAnnConfiguration& configuration)
    : KyrAnn2DElement(KyrGeoCurve2D::MakePolyline(std::move(points), closed), configuration), _closed(closed) {}
