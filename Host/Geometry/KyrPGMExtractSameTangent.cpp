/*
 * Finds the points of a circular arc where the tangent is parallel to a 3D direction, and has the
 * factory make a Cartesian point for each. The create function refuses missing input and a zero
 * direction but does not search, so Run must come before GetPoint. Curves other than circles give
 * no points.
 */
#include <cmath>

#include "KyrCartesianPoint.h"
#include "KyrGeoFactory.h"
#include "KyrIPGMExtractSameTangent.h"
#include "KyrMathConstants.h"
#include "KyrPCircle.h"
#include "KyrPlane.h"

KyrIPGMExtractSameTangent::KyrIPGMExtractSameTangent(KyrGeoFactory* factory, KyrPCurve* curve,
                                                     const KyrMathVector& direction)
    : _factory(factory), _curve(curve), _direction(direction) {
    // The limits are copied here, so a later change to the curve's own limits does not reach Run.
    curve->GetLimits(_limits);
}

void KyrIPGMExtractSameTangent::Run() {
    _points.clear();
    KyrPCircle* circle = dynamic_cast<KyrPCircle*>(_curve);
    KyrPlane* plane = _curve->GetSurface();
    if (!circle || !plane || !(circle->GetRadius() > 0.0)) return;
    // The direction in the plane's parameters.
    const double du = _direction.Dot(plane->GetFirstDirection()), dv = _direction.Dot(plane->GetSecondDirection());
    // A direction normal to the plane has no part in it; atan2 would still return an angle and
    // yield false points.
    if (std::hypot(du, dv) == 0.0) return;
    // The tangent at angle a is (-sin a, cos a): parallel to (du, dv) at a = atan2(-du, dv) and half a turn on.
    const double first = std::atan2(-du, dv);
    const double r = circle->GetRadius();
    const double low = _limits.GetLow().GetParam(), high = _limits.GetHigh().GetParam();
    for (double angle : {first, first + KyrPI}) {
        double param = angle * r;
        // Brought into [low, low + one turn).
        const double period = circle->GetPeriod();
        param = low + std::fmod(std::fmod(param - low, period) + period, period);
        // With radius 2, limits 0 and 4 and direction (1, 0), the candidates are 3 pi, which is
        // dropped, and pi, which is kept.
        if (param > high) continue;
        const KyrMathPoint2D at = circle->PointAt(param);
        const KyrMathPoint point = plane->EvalPoint(KyrSurParam(at.GetX(), at.GetY()));
        _points.push_back(_factory->CreateCartesianPoint(point.GetX(), point.GetY(), point.GetZ()));
    }
}

KyrCartesianPoint* KyrIPGMExtractSameTangent::GetPoint(int position) const {
    return position >= 1 && position <= GetNumberOfPoints() ? _points[position - 1] : nullptr;
}

KyrIPGMExtractSameTangent* KyrPGMDynCreateExtractSameTangent(KyrGeoFactory* factory, KyrSoftwareConfiguration*,
                                                             KyrPCurve* curve, const KyrMathVector& direction, int) {
    if (!factory || !curve || direction.Norm() == 0.0) return nullptr;
    return new KyrIPGMExtractSameTangent(factory, curve, direction);
}
