// A 2D point in single precision, in the coordinates of a view.
#pragma once
#include "KyrMathVector2Df.h"

// Declares its own coordinates and accessors instead of deriving from a shared base, and relies on
// the single-precision vector type for differences and lengths.
class KyrMathPoint2Df {
  public:
    KyrMathPoint2Df() = default;
    KyrMathPoint2Df(float x, float y) : _x(x), _y(y) {}

    float GetX() const { return _x; }
    float GetY() const { return _y; }
    void SetCoord(float x, float y) {
        _x = x;
        _y = y;
    }
    void GetCoord(float& x, float& y) const {
        x = _x;
        y = _y;
    }
    // The difference is taken in float, so points far from the origin lose small distances to
    // rounding.
    float DistanceTo(const KyrMathPoint2Df& o) const { return (o - *this).Norm(); }

    KyrMathVector2Df operator-(const KyrMathPoint2Df& o) const { return {_x - o._x, _y - o._y}; }
    KyrMathPoint2Df operator+(const KyrMathVector2Df& v) const { return {_x + v.GetX(), _y + v.GetY()}; }
    // Exact comparison, as for the double-precision points.
    bool operator==(const KyrMathPoint2Df& o) const { return _x == o._x && _y == o._y; }

  private:
    float _x = 0.0f, _y = 0.0f;
};
