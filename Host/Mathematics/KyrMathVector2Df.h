// A 2D vector in single precision, as the scene graph and the legacy drawing use them.
#pragma once
#include <cmath>

#include "KyrMathCoordinates2Df.h"

class KyrMathVector2Df : public KyrMathCoordinates2Df {
  public:
    KyrMathVector2Df() = default;
    KyrMathVector2Df(float x, float y) : KyrMathCoordinates2Df(x, y) {}

    float Norm() const { return std::sqrt(_x * _x + _y * _y); }
    // Makes the vector a unit one: 1, or 0 for a null vector, which is left as it is.
    int Normalize() {
        float norm = Norm();
        if (norm == 0.0f) return 0;
        _x /= norm;
        _y /= norm;
        return 1;
    }
    float Dot(const KyrMathVector2Df& o) const { return _x * o._x + _y * o._y; }

    KyrMathVector2Df operator+(const KyrMathVector2Df& o) const { return {_x + o._x, _y + o._y}; }
    KyrMathVector2Df operator-(const KyrMathVector2Df& o) const { return {_x - o._x, _y - o._y}; }
    KyrMathVector2Df operator*(float s) const { return {_x * s, _y * s}; }
    bool operator==(const KyrMathVector2Df& o) const { return _x == o._x && _y == o._y; }
};
