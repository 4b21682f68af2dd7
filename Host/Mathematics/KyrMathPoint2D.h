// A 2D point, in the coordinates of a view.
#pragma once
#include "KyrMathVector2D.h"

class KyrMathPoint2D {
  public:
    KyrMathPoint2D() = default;
    KyrMathPoint2D(double x, double y) : _x(x), _y(y) {}

    double GetX() const { return _x; }
    double GetY() const { return _y; }
    void SetX(double x) { _x = x; }
    void SetY(double y) { _y = y; }
    void SetCoord(double x, double y) {
        _x = x;
        _y = y;
    }
    void GetCoord(double& x, double& y) const {
        x = _x;
        y = _y;
    }

    double DistanceTo(const KyrMathPoint2D& other) const { return (other - *this).Norm(); }
    double SquareDistanceTo(const KyrMathPoint2D& other) const { return (other - *this).SquareNorm(); }

    KyrMathVector2D operator-(const KyrMathPoint2D& o) const { return {_x - o._x, _y - o._y}; }
    KyrMathPoint2D operator+(const KyrMathVector2D& v) const { return {_x + v.GetX(), _y + v.GetY()}; }
    KyrMathPoint2D operator-(const KyrMathVector2D& v) const { return {_x - v.GetX(), _y - v.GetY()}; }
    KyrMathPoint2D& operator+=(const KyrMathVector2D& v) {
        _x += v.GetX();
        _y += v.GetY();
        return *this;
    }
    bool operator==(const KyrMathPoint2D& o) const { return _x == o._x && _y == o._y; }

  private:
    double _x = 0.0, _y = 0.0;
};
