/*
 * Moves two points of a dimension, A and B, while the third, C, stays fixed.
 */
#include "KyrDrwDimMove.h"

#include <cmath>
#include <initializer_list>

KyrDrwDimMove::KyrDrwDimMove(const KyrMathPoint2D& a, const KyrMathPoint2D& b, const KyrMathPoint2D& c)
    : _a(a), _b(b), _c(c) {}

void KyrDrwDimMove::Translate(const double vector[2]) {
    const KyrMathVector2D shift(vector[0], vector[1]);
    _a += shift;
    _b += shift;
}

void KyrDrwDimMove::Scale(const double vector[2]) {
    // The radius is computed before the loop changes A. With C (0, 0), A (3, 0), B (0, 5) and the
    // vector (1, 0) it is 4, so A goes to (4, 0) and B to (0, 4).
    const KyrMathPoint2D target = _a + KyrMathVector2D(vector[0], vector[1]);
    const double radius = target.DistanceTo(_c);
    for (KyrMathPoint2D* point : {&_a, &_b}) {
        KyrMathVector2D ray = *point - _c;
        if (ray.Normalize()) *point = _c + ray * radius;
    }
}

void KyrDrwDimMove::RotateRadius(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    for (KyrMathPoint2D* point : {&_a, &_b}) {
        const KyrMathVector2D ray = *point - _c;
        *point = _c + KyrMathVector2D(c * ray.GetX() - s * ray.GetY(), s * ray.GetX() + c * ray.GetY());
    }
}
