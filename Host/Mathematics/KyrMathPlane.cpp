/*
 * Keeps a plane's two directions orthonormal and converts points to and from its coordinates,
 * which that property reduces to two dot products.
 */
#include "KyrMathPlane.h"

KyrMathPlane::KyrMathPlane() : _first(1.0, 0.0, 0.0), _second(0.0, 1.0, 0.0) {}

KyrMathPlane::KyrMathPlane(const KyrMathPoint& origin, const KyrMathVector& first, const KyrMathVector& second)
    : _origin(origin) {
    SetDirections(first, second);
}

void KyrMathPlane::SetDirections(const KyrMathVector& first, const KyrMathVector& second) {
    _first = KyrMathDirection(first);
    // The subtraction needs _first already at unit length: first (2, 0, 0) and second (3, 4, 0)
    // leave (0, 4, 0), stored as (0, 1, 0).
    _second = KyrMathDirection(second - _first * second.Dot(_first));
}

void KyrMathPlane::GetParams(const KyrMathPoint& point, double& u, double& v) const {
    KyrMathVector offset = point - _origin;
    u = offset.Dot(_first);
    v = offset.Dot(_second);
}

KyrMathPoint KyrMathPlane::Project(const KyrMathPoint& point) const {
    double u = 0.0, v = 0.0;
    GetParams(point, u, v);
    // Rebuilding the point from u and v alone drops its offset along the normal.
    return EvalPoint(u, v);
}

KyrMathPoint2D KyrMathPlane::To2D(const KyrMathPoint& point) const {
    double u = 0.0, v = 0.0;
    GetParams(point, u, v);
    return {u, v};
}
