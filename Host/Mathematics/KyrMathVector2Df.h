// A 2D vector in single precision, as the scene graph and the legacy drawing use them.
#pragma once
#include <cmath>

class KyrMathVector2Df {
  public:
    KyrMathVector2Df() = default;
    KyrMathVector2Df(float x, float y) : _x(x), _y(y) {}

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

  protected:
    float _x = 0.0f, _y = 0.0f;
};
