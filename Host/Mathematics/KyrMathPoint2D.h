// A 2D point, in the coordinates of a view.
#pragma once
#include "KyrMathCoordinates.h"
#include "KyrMathVector2D.h"

// Shares only coordinates with the 2D vector type, so lengths and products are taken on the
// difference of two points.
class KyrMathPoint2D : public KyrMathCoordinates2D {
  public:
    KyrMathPoint2D() = default;
    KyrMathPoint2D(double x, double y) : KyrMathCoordinates2D(x, y) {}

    double DistanceTo(const KyrMathPoint2D& other) const { return (other - *this).Norm(); }
    // Enough for ranking distances without a square root, but a limit must be squared as well: (0,
    // 0) to (3, 4) gives 25, not 5.
    double SquareDistanceTo(const KyrMathPoint2D& other) const { return (other - *this).SquareNorm(); }

    KyrMathVector2D operator-(const KyrMathPoint2D& o) const { return {_x - o._x, _y - o._y}; }
    KyrMathPoint2D operator+(const KyrMathVector2D& v) const { return {_x + v.GetX(), _y + v.GetY()}; }
    KyrMathPoint2D operator-(const KyrMathVector2D& v) const { return {_x - v.GetX(), _y - v.GetY()}; }
    // Moves this point itself, where operator+ returns a new one.
    KyrMathPoint2D& operator+=(const KyrMathVector2D& v) {
        _x += v.GetX();
        _y += v.GetY();
        return *this;
    }
    bool operator==(const KyrMathPoint2D& o) const { return _x == o._x && _y == o._y; }
};
