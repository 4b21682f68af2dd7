// Small plane helpers of the layout engines: finiteness, unit vectors that stay zero for a null vector, middles,
// turns about a centre and a member's value position.
#pragma once
#include <cmath>

#include "KyrIDrwDimDimension.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

namespace KyrSystemEngineMath {
inline bool IsFinite(const KyrMathCoordinates2D& p) {
    return std::isfinite(p.GetX()) && std::isfinite(p.GetY());
}
// The unit vector of v; the zero vector for a null or non-finite one.
inline KyrMathVector2D Unit(const KyrMathVector2D& v) {
    const double n = v.Norm();
    if (!(n > 0.0) || !std::isfinite(n)) return KyrMathVector2D(0.0, 0.0);
    return KyrMathVector2D(v.GetX() / n, v.GetY() / n);
}
inline KyrMathPoint2D Middle(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return KyrMathPoint2D((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0);
}
// p turned about c by angle (radians, counter-clockwise).
inline KyrMathPoint2D Rotate(const KyrMathPoint2D& p, const KyrMathPoint2D& c, double angle) {
    const double x = p.GetX() - c.GetX(), y = p.GetY() - c.GetY(), s = std::sin(angle), k = std::cos(angle);
    return KyrMathPoint2D(c.GetX() + k * x - s * y, c.GetY() + s * x + k * y);
}
// The member's value position (selector 0 by default).
inline KyrMathPoint2D ValuePosition(KyrIDrwDimDimension* member, int selector = 0) {
    double v[2] = {0.0, 0.0};
    if (member) member->GetValuePosition(v, selector);
    return KyrMathPoint2D(v[0], v[1]);
}
}  // namespace KyrSystemEngineMath
