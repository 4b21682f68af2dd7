// A 3D affine transformation acting on column vectors: M * P applies M, and A * B applies B first.
#pragma once
#include "KyrMathAxis.h"
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrTypes.h"

class KyrMathTransformation {
  public:
    KyrMathTransformation() = default;
    // The matrix by rows and the translation.
    KyrMathTransformation(const double matrix[9], const KyrMathVector& translation);
    // The transformation that carries the axis system from onto the axis system to: the point of coordinates
    // (a, b, c) in from goes to the point of coordinates (a, b, c) in to. The identity when from is degenerate.
    KyrMathTransformation(const KyrMathAxis& from, const KyrMathAxis& to);

    // A counter-clockwise rotation by angle radians about the line through point along axis (seen from its
    // tip); the identity for a null axis.
    static KyrMathTransformation Rotation(const KyrMathPoint& point, const KyrMathVector& axis, double angle);
    static KyrMathTransformation Translation(const KyrMathVector& shift);

    // The matrix by rows, and the translation.
    void GetMatrix(double matrix[9]) const;
    const KyrMathVector& GetTranslation() const { return _t; }
    double GetCoef(int row, int column) const;  // rows and columns 1 to 3
    double Determinant() const;

    // The inverse: S_OK, or E_FAIL for a singular transformation (inverse left as it is).
    HRESULT Inverse(KyrMathTransformation& inverse) const;
    // The inverse; a singular transformation raises a host error (KyrError).
    KyrMathTransformation Inverse() const;
    // Whether the linear part keeps lengths (a rotation, possibly with a symmetry), within tolerance.
    int IsIsometry(double tolerance = 1.0e-9) const;

    KyrMathPoint operator*(const KyrMathPoint& p) const;
    // A vector is turned, never moved.
    KyrMathVector operator*(const KyrMathVector& v) const;
    KyrMathTransformation operator*(const KyrMathTransformation& b) const;

  private:
    double _m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    KyrMathVector _t;
};
