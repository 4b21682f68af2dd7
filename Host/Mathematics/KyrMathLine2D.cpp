/*
 * Solves projections and crossings of 2D lines by dot and cross products, in parameters that count
 * lengths of each line's own direction. The point form of Intersect relies on the parameter form
 * and leaves its output alone when that fails.
 */
#include "KyrMathLine2D.h"

#include <cmath>

namespace {
// Relative tolerance under which two directions count as parallel.
constexpr double ParallelTolerance = 1.0e-12;
}  // namespace

double KyrMathLine2D::GetParam(const KyrMathPoint2D& point) const {
    double square = _direction.SquareNorm();
    if (!(square > 0.0)) return 0.0;
    return (point - _origin).Dot(_direction) / square;
}

int KyrMathLine2D::Intersect(const KyrMathLine2D& other, double& parameter, double& otherParameter) const {
    double cross = _direction.Cross(other._direction);
    double scale = _direction.Norm() * other._direction.Norm();
    // Dividing cross by scale would give the sine of the angle, hence a tolerance relative to the
    // lengths.
    if (!(scale > 0.0) || std::fabs(cross) <= ParallelTolerance * scale) return 0;
    KyrMathVector2D between = other._origin - _origin;
    // From (0, 0) along (2, 0) and from (4, -1) along (0, 1), cross is 2 and the parameters are 4
    // / 2 = 2 and 2 / 2 = 1, both at (4, 0).
    parameter = between.Cross(other._direction) / cross;
    otherParameter = between.Cross(_direction) / cross;
    return 1;
}

int KyrMathLine2D::Intersect(const KyrMathLine2D& other, KyrMathPoint2D& point) const {
    double t = 0.0, u = 0.0;
    if (!Intersect(other, t, u)) return 0;
    point = GetPoint(t);
    return 1;
}
