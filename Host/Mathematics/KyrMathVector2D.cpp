#include "KyrMathVector2D.h"

#include <cmath>

#include "KyrMathConstants.h"

double KyrMathVector2D::Norm() const {
    return std::hypot(_x, _y);
}

int KyrMathVector2D::Normalize() {
    double norm = Norm();
    if (!(norm > 0.0)) return 0;
    _x /= norm;
    _y /= norm;
    return 1;
}

double KyrMathVector2D::GetAngleTo(const KyrMathVector2D& other) const {
    if (!(SquareNorm() > 0.0) || !(other.SquareNorm() > 0.0)) return 0.0;
    double angle = std::atan2(Cross(other), Dot(other));
    // atan2 answers -pi for a negative zero sine: the half turn is +pi.
    if (angle <= -KyrPI) angle = KyrPI;
    return angle;
}

double KyrMathVector2D::AngleTo(const KyrMathVector2D& other) const {
    double degrees = GetAngleTo(other) * KyrRadianToDegree;
    // Rounding may carry the half turn just past 180.
    if (degrees > 180.0 || degrees <= -180.0) degrees = 180.0;
    return degrees;
}

int KyrMathVector2D::IsOrthogonal(const KyrMathVector2D& other, double tolerance) const {
    const double norms = Norm() * other.Norm();
    return norms > 0.0 && std::fabs(Dot(other)) / norms < tolerance ? 1 : 0;
}
