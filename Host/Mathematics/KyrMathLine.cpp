/*
 * Finds the parameters of the closest points of two 3D lines, then accepts them only if they are
 * in bounds and near enough to each other.
 */
#include "KyrMathLine.h"

#include <cmath>

int KyrMathLine::Intersect(const KyrMathLine& other, double low, double high, double otherLow, double otherHigh,
                           double tolerance) const {
    const KyrMathVector& u = _direction;
    const KyrMathVector& v = other._direction;
    const KyrMathVector w = _origin - other._origin;
    const double a = u.Dot(u), b = u.Dot(v), c = v.Dot(v), d = u.Dot(w), e = v.Dot(w);
    const double denominator = a * c - b * b;
    // The denominator is a * c times the squared sine of the angle between the lines, so the limit
    // does not depend on the directions' lengths.
    if (a == 0.0 || c == 0.0 || std::fabs(denominator) <= 1e-12 * a * c) return 0;
    const double s = (b * e - c * d) / denominator;
    const double t = (a * e - b * d) / denominator;
    if (s < low || s > high || t < otherLow || t > otherHigh) return 0;
    // Lines in space can pass without touching, so the gap between the closest points decides.
    return GetPoint(s).DistanceTo(other.GetPoint(t)) <= tolerance ? 1 : 0;
}
