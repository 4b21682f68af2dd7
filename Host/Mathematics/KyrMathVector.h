// A 3D vector.
#pragma once
#include "KyrMathCoordinates.h"

class KyrMathVector : public KyrMathCoordinates3D {
  public:
    KyrMathVector() = default;
    KyrMathVector(double x, double y, double z) : KyrMathCoordinates3D(x, y, z) {}

    double Norm() const;
    double SquareNorm() const { return _x * _x + _y * _y + _z * _z; }
    // Makes the vector a unit one: 1, or 0 for a null vector, which is left as it is.
    int Normalize();
    double Dot(const KyrMathVector& o) const { return _x * o._x + _y * o._y + _z * o._z; }
    KyrMathVector Cross(const KyrMathVector& o) const {
        return {_y * o._z - _z * o._y, _z * o._x - _x * o._z, _x * o._y - _y * o._x};
    }

    // The angle from this vector to other in radians: in [0, pi] without an axis; with an axis, signed about
    // it (counter-clockwise seen from its tip) in (-pi, pi]. 0 when either vector is null.
    double GetAngleTo(const KyrMathVector& other) const;
    double GetAngleTo(const KyrMathVector& other, const KyrMathVector& axis) const;
    // 1 when the two vectors are orthogonal within the tolerance (the absolute cosine of their angle below it),
    // else 0; 0 when either is null.
    int IsOrthogonal(const KyrMathVector& other, double tolerance) const;

    KyrMathVector operator+(const KyrMathVector& o) const { return {_x + o._x, _y + o._y, _z + o._z}; }
    KyrMathVector operator-(const KyrMathVector& o) const { return {_x - o._x, _y - o._y, _z - o._z}; }
    KyrMathVector operator-() const { return {-_x, -_y, -_z}; }
    KyrMathVector operator*(double s) const { return {_x * s, _y * s, _z * s}; }
    KyrMathVector operator/(double s) const { return {_x / s, _y / s, _z / s}; }
    bool operator==(const KyrMathVector& o) const { return _x == o._x && _y == o._y && _z == o._z; }
};

inline KyrMathVector operator*(double s, const KyrMathVector& v) {
    return v * s;
}
