// A 2D point in single precision, in the coordinates of a view.
#pragma once
#include "KyrMathCoordinates2Df.h"
#include "KyrMathVector2Df.h"

class KyrMathPoint2Df : public KyrMathCoordinates2Df {
  public:
    KyrMathPoint2Df() = default;
    KyrMathPoint2Df(float x, float y) : KyrMathCoordinates2Df(x, y) {}

    float DistanceTo(const KyrMathPoint2Df& o) const { return (o - *this).Norm(); }

    KyrMathVector2Df operator-(const KyrMathPoint2Df& o) const { return {_x - o._x, _y - o._y}; }
    KyrMathPoint2Df operator+(const KyrMathVector2Df& v) const { return {_x + v.GetX(), _y + v.GetY()}; }
    bool operator==(const KyrMathPoint2Df& o) const { return _x == o._x && _y == o._y; }
};
