// A 2D vector.
#pragma once
#include "KyrMathCoordinates.h"

class KyrMathVector2D : public KyrMathCoordinates2D {
  public:
    KyrMathVector2D() = default;
    KyrMathVector2D(double x, double y) : KyrMathCoordinates2D(x, y) {}

    double Norm() const;
    double SquareNorm() const { return _x * _x + _y * _y; }
    // Makes the vector a unit one: 1, or 0 for a null vector, which is left as it is.
    int Normalize();
    double Dot(const KyrMathVector2D& other) const { return _x * other._x + _y * other._y; }
    // The z component of the 3D cross product: positive when other lies counter-clockwise of this.
    double Cross(const KyrMathVector2D& other) const { return _x * other._y - _y * other._x; }

    // The signed angle from this vector to other, counter-clockwise positive: degrees in (-180, 180]
    // (AngleTo), radians in (-pi, pi] (GetAngleTo). 0 when either vector is null.
    double AngleTo(const KyrMathVector2D& other) const;
    double GetAngleTo(const KyrMathVector2D& other) const;
    // 1 when the two vectors are orthogonal within the tolerance (the absolute cosine of their angle below it),
    // else 0; 0 when either is null.
    int IsOrthogonal(const KyrMathVector2D& other, double tolerance) const;

    KyrMathVector2D operator+(const KyrMathVector2D& o) const { return {_x + o._x, _y + o._y}; }
    KyrMathVector2D operator-(const KyrMathVector2D& o) const { return {_x - o._x, _y - o._y}; }
    KyrMathVector2D operator-() const { return {-_x, -_y}; }
    KyrMathVector2D operator*(double s) const { return {_x * s, _y * s}; }
    KyrMathVector2D operator/(double s) const { return {_x / s, _y / s}; }
    KyrMathVector2D& operator+=(const KyrMathVector2D& o) {
        _x += o._x;
        _y += o._y;
        return *this;
    }
    KyrMathVector2D& operator-=(const KyrMathVector2D& o) {
        _x -= o._x;
        _y -= o._y;
        return *this;
    }
    KyrMathVector2D& operator*=(double s) {
        _x *= s;
        _y *= s;
        return *this;
    }
    bool operator==(const KyrMathVector2D& o) const { return _x == o._x && _y == o._y; }
};

inline KyrMathVector2D operator*(double s, const KyrMathVector2D& v) {
    return v * s;
}
