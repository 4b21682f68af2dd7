/*
 * Fits a plane to points by taking the direction to the point farthest from the first, then the
 * point farthest from that line, and finally checking every point against the result. The output
 * plane is assigned only just before a return of 0.
 */
#include "KyrMathCommonPlane.h"

#include <cmath>

namespace KyrMathCommonPlane {
int Through(const std::vector<KyrMathPoint>& points, const KyrMathVector& viewNormal, double tolerance,
            KyrMathPlane& plane) {
    if (points.empty()) return 1;
    const KyrMathPoint& origin = points[0];
    // The farthest point from the first gives the direction, the farthest from that line the plane.
    const KyrMathPoint* far = &origin;
    for (const KyrMathPoint& point : points)
        if (point.DistanceTo(origin) > far->DistanceTo(origin)) far = &point;
    if (far->DistanceTo(origin) < tolerance) return 1;
    KyrMathVector d = *far - origin;
    d.Normalize();
    const KyrMathPoint* off = &origin;
    double offDistance = 0.0;
    for (const KyrMathPoint& point : points) {
        // As d has unit length, the norm of this cross product is the point's distance from the
        // line through origin along d.
        const double distance = (point - origin).Cross(d).Norm();
        if (distance > offDistance) {
            off = &point;
            offDistance = distance;
        }
    }
    KyrMathVector n = viewNormal;
    // A view normal that cannot be normalised fails the call even when the points alone would fix
    // a plane.
    if (!n.Normalize()) return 1;
    if (offDistance < tolerance) {
        // With n = (0, 0, 1) and d = (1, 0, 0), across is (0, 1, 0), and d × across gives n back.
        KyrMathVector across = n.Cross(d);
        if (across.Norm() < tolerance) return 1;
        plane = KyrMathPlane(origin, d, across);
        return 0;
    }
    KyrMathVector normal = d.Cross(*off - origin);
    normal.Normalize();
    for (const KyrMathPoint& point : points)
        if (std::fabs((point - origin).Dot(normal)) > tolerance) return 1;
    if (normal.Dot(n) < 0.0) normal = -normal;
    // Crossing in this order makes d × second equal normal, which keeps the side chosen just
    // above.
    plane = KyrMathPlane(origin, d, normal.Cross(d));
    return 0;
}

KyrMathPlane Facing(const KyrMathPlane& plane, const KyrMathVector& viewNormal) {
    if (plane.GetNormal().Dot(viewNormal) >= 0.0) return plane;
    // Reversing one direction reverses the normal; a point keeps its u coordinate while its v
    // changes sign.
    return KyrMathPlane(plane.GetOrigin(), plane.GetFirstDirection(), -plane.GetSecondDirection());
}
}  // namespace KyrMathCommonPlane
