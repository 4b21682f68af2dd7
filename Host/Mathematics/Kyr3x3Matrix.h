// A 2D affine transformation in single precision: a first axis, a second axis and an origin, the three
// columns of a 3x3 matrix whose last row is (0, 0, 1). A point p maps to origin + p.x * first + p.y * second;
// a vector is turned and scaled, never moved.
#pragma once
#include "KyrMathPoint2Df.h"
#include "KyrMathVector2Df.h"

class Kyr3x3Matrix {
  public:
    // The identity.
    Kyr3x3Matrix() = default;
    Kyr3x3Matrix(const KyrMathVector2Df& first, const KyrMathVector2Df& second, const KyrMathPoint2Df& origin)
        : _first(first), _second(second), _origin(origin) {}
    // From the 2x2 block given row by row (the rows are the images of the two axes) and a translation.
    Kyr3x3Matrix(float a11, float a12, float a21, float a22, float tx, float ty)
        : _first(a11, a12), _second(a21, a22), _origin(tx, ty) {}
    virtual ~Kyr3x3Matrix() = default;

    void GetComponents(KyrMathVector2Df& first, KyrMathVector2Df& second, KyrMathPoint2Df& origin) const {
        first = _first;
        second = _second;
        origin = _origin;
    }
    void SetComponents(const KyrMathVector2Df& first, const KyrMathVector2Df& second,
                       const KyrMathPoint2Df& origin) {
        _first = first;
        _second = second;
        _origin = origin;
    }
    bool IsIdentity() const;
    float Determinant() const { return _first.GetX() * _second.GetY() - _first.GetY() * _second.GetX(); }
    // The factor by which lengths change: the square root of the determinant's magnitude.
    float GetScaling() const;

    KyrMathPoint2Df operator*(const KyrMathPoint2Df& p) const;
    KyrMathVector2Df operator*(const KyrMathVector2Df& v) const;
    // A * B applies B first.
    Kyr3x3Matrix operator*(const Kyr3x3Matrix& b) const;
    bool operator==(const Kyr3x3Matrix& o) const {
        return _first == o._first && _second == o._second && _origin == o._origin;
    }

  private:
    KyrMathVector2Df _first{1.0f, 0.0f};
    KyrMathVector2Df _second{0.0f, 1.0f};
    KyrMathPoint2Df _origin;
};
