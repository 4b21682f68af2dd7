// A 3D point.
#pragma once
#include "KyrMathCoordinates.h"
#include "KyrMathVector.h"

// Points and vectors are separate types: the difference of two points is a vector, and adding a
// vector moves a point.
class KyrMathPoint : public KyrMathCoordinates3D {
  public:
    KyrMathPoint() = default;
    KyrMathPoint(double x, double y, double z) : KyrMathCoordinates3D(x, y, z) {}

    double DistanceTo(const KyrMathPoint& other) const { return (other - *this).Norm(); }

    KyrMathVector operator-(const KyrMathPoint& o) const { return {_x - o._x, _y - o._y, _z - o._z}; }
    KyrMathPoint operator+(const KyrMathVector& v) const { return {_x + v.GetX(), _y + v.GetY(), _z + v.GetZ()}; }
    KyrMathPoint operator-(const KyrMathVector& v) const { return {_x - v.GetX(), _y - v.GetY(), _z - v.GetZ()}; }
    // Compares exactly, without tolerance; for computed points that may differ by rounding,
    // compare DistanceTo with a tolerance instead.
    bool operator==(const KyrMathPoint& o) const { return _x == o._x && _y == o._y && _z == o._z; }
};
