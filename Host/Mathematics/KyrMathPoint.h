// A 3D point.
#pragma once
#include "KyrMathVector.h"

class KyrMathPoint {
  public:
    KyrMathPoint() = default;
    KyrMathPoint(double x, double y, double z) : _x(x), _y(y), _z(z) {}

    double GetX() const { return _x; }
    double GetY() const { return _y; }
    double GetZ() const { return _z; }
    void SetCoord(double x, double y, double z) {
        _x = x;
        _y = y;
        _z = z;
    }
    void GetCoord(double& x, double& y, double& z) const {
        x = _x;
        y = _y;
        z = _z;
    }
    double DistanceTo(const KyrMathPoint& other) const { return (other - *this).Norm(); }

    KyrMathVector operator-(const KyrMathPoint& o) const { return {_x - o._x, _y - o._y, _z - o._z}; }
    KyrMathPoint operator+(const KyrMathVector& v) const { return {_x + v.GetX(), _y + v.GetY(), _z + v.GetZ()}; }
    KyrMathPoint operator-(const KyrMathVector& v) const { return {_x - v.GetX(), _y - v.GetY(), _z - v.GetZ()}; }
    bool operator==(const KyrMathPoint& o) const { return _x == o._x && _y == o._y && _z == o._z; }

  private:
    double _x = 0.0, _y = 0.0, _z = 0.0;
};
