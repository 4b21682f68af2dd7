/*
 * Measures, normalises and compares 3D vectors; angles come from atan2 of the cross product's
 * length and the dot product, which needs no unit vectors.
 */
#include "KyrMathVector.h"

#include <cmath>

#include "KyrMathConstants.h"

double KyrMathVector::Norm() const {
    return std::sqrt(SquareNorm());
}

int KyrMathVector::Normalize() {
    double norm = Norm();
    // Written as a negation so that a NaN norm is refused too.
    if (!(norm > 0.0)) return 0;
    _x /= norm;
    _y /= norm;
    _z /= norm;
    return 1;
}

double KyrMathVector::GetAngleTo(const KyrMathVector& other) const {
    if (!(SquareNorm() > 0.0) || !(other.SquareNorm() > 0.0)) return 0.0;
    return std::atan2(Cross(other).Norm(), Dot(other));
}

double KyrMathVector::GetAngleTo(const KyrMathVector& other, const KyrMathVector& axis) const {
    double angle = GetAngleTo(other);
    // From x to y the cross product is +z: pi/2 about +z, -pi/2 about -z.
    if (Cross(other).Dot(axis) < 0.0) angle = -angle;
    if (angle <= -KyrPI) angle = KyrPI;
    return angle;
}

int KyrMathVector::IsOrthogonal(const KyrMathVector& other, double tolerance) const {
    const double norms = Norm() * other.Norm();
    return norms > 0.0 && std::fabs(Dot(other)) / norms < tolerance ? 1 : 0;
}
