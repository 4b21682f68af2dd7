// Host 2D point and vector in the coordinates of a view.
#pragma once
#include <cmath>

class KyrMathVector2D {
  public:
    KyrMathVector2D() = default;
    KyrMathVector2D(double x, double y) : _x(x), _y(y) {}
    double GetX() const { return _x; }
    double GetY() const { return _y; }
    void SetCoord(double x, double y) {
        _x = x;
        _y = y;
    }
    void GetCoord(double& x, double& y) const {
        x = _x;
        y = _y;
    }
    double Norm() const { return std::sqrt(_x * _x + _y * _y); }
    // Makes the vector unit length; a null vector stays null.
    void Normalize() {
        double n = Norm();
        if (n > 0.0) {
            _x /= n;
            _y /= n;
        }
    }
    KyrMathVector2D operator+(const KyrMathVector2D& o) const { return {_x + o._x, _y + o._y}; }
    KyrMathVector2D operator-(const KyrMathVector2D& o) const { return {_x - o._x, _y - o._y}; }
    KyrMathVector2D operator*(double f) const { return {_x * f, _y * f}; }
    KyrMathVector2D operator/(double f) const { return {_x / f, _y / f}; }

  private:
    double _x = 0.0, _y = 0.0;
};

class KyrMathPoint2D {
  public:
    KyrMathPoint2D() = default;
    KyrMathPoint2D(double x, double y) : _x(x), _y(y) {}
    double GetX() const { return _x; }
    double GetY() const { return _y; }
    void SetCoord(double x, double y) {
        _x = x;
        _y = y;
    }
    void GetCoord(double& x, double& y) const {
        x = _x;
        y = _y;
    }
    double DistanceTo(const KyrMathPoint2D& o) const { return std::hypot(_x - o._x, _y - o._y); }
    KyrMathPoint2D operator+(const KyrMathVector2D& v) const { return {_x + v.GetX(), _y + v.GetY()}; }
    KyrMathVector2D operator-(const KyrMathPoint2D& o) const { return {_x - o._x, _y - o._y}; }
    bool operator==(const KyrMathPoint2D& o) const { return _x == o._x && _y == o._y; }

  private:
    double _x = 0.0, _y = 0.0;
};
