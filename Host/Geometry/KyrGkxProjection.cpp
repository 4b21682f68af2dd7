/*
 * Projects a point by taking it into the plane's parameters, then asking the curve's support for
 * the nearest parameter; each Run replaces the earlier solutions.
 */
#include "KyrGkxProjection.h"

#include <cmath>

#include "KyrPlane.h"
#include "KyrSurParam.h"

void KyrGkxProjectionPtCrv::Run() {
    _solutions.clear();
    if (!_point || !_curve || !_curve->GetSurface()) return;
    KyrSurParam on;
    _curve->GetSurface()->GetParam(_point->GetMathPoint(), on);
    double u = 0.0, v = 0.0;
    on.GetParam(u, v);
    const KyrMathPoint2D planar(u, v);
    if (!std::isfinite(u) || !std::isfinite(v)) return;
    const double nearest = _curve->SupportParam(planar);
    if (!std::isfinite(nearest)) return;
    std::vector<double> params = {nearest};
    // The farthest point of a circle lies half a period on: with radius 5 and a point 2 from the
    // centre, the distances are 3 and 7.
    if (_curve->GetPeriod() > 0.0) params.push_back(nearest + _curve->GetPeriod() / 2.0);
    for (double param : params) _solutions.push_back({param, planar.DistanceTo(_curve->PointAt(param))});
}

KyrGkxProjectionPtCrv* KyrGkxCreateProjection(KyrGeoFactory*, KyrSoftwareConfiguration*, KyrCartesianPoint* point,
                                              KyrPCurve* curve, const KyrMathVector*, int) {
    return new KyrGkxProjectionPtCrv(point, curve);
}
