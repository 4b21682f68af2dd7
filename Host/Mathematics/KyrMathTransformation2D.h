// A 2D affine transformation. Its coefficients (GetCoef) are (a11, a12, a21, a22, tx, ty):
//   x' = a11 * x + a21 * y + tx,   y' = a12 * x + a22 * y + ty,
// so a counter-clockwise rotation by theta reads (cos, sin, -sin, cos, 0, 0).
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"
#include "KyrTypes.h"

class KyrMathTransformation2D {
  public:
    KyrMathTransformation2D() = default;
    explicit KyrMathTransformation2D(const double coef[6]) { SetCoef(coef); }

    // A counter-clockwise rotation by angle radians about center.
    static KyrMathTransformation2D Rotation(double angle, const KyrMathPoint2D& center = KyrMathPoint2D());
    static KyrMathTransformation2D Translation(const KyrMathVector2D& shift);

    void GetCoef(double coef[6]) const;
    void SetCoef(const double coef[6]);
    double Determinant() const { return _a11 * _a22 - _a21 * _a12; }

    // The inverse: S_OK, or E_FAIL for a singular transformation (inverse left as it is).
    HRESULT Inverse(KyrMathTransformation2D& inverse) const;

    KyrMathPoint2D operator*(const KyrMathPoint2D& p) const;
    // A vector is turned and scaled, never moved.
    KyrMathVector2D operator*(const KyrMathVector2D& v) const;
    // A * B applies B first.
    KyrMathTransformation2D operator*(const KyrMathTransformation2D& b) const;

  private:
    double _a11 = 1.0, _a12 = 0.0, _a21 = 0.0, _a22 = 1.0, _tx = 0.0, _ty = 0.0;
};
