/*
 * Applies, composes and inverts 2D affine maps whose linear coefficients run by columns: (a11,
 * a12) is the image of the x unit vector and (a21, a22) that of the y one. Rotation, translation
 * and composition fill an array in that order and load it through the constructor, while the
 * inverse sets the members directly.
 */
#include "KyrMathTransformation2D.h"

#include <cmath>

// A quarter turn about (1, 0) has c = 0 and s = 1, hence the translation (1, -1), and (1, 0) goes
// to (0 + 1, 1 - 1), itself.
KyrMathTransformation2D KyrMathTransformation2D::Rotation(double angle, const KyrMathPoint2D& center) {
    double c = std::cos(angle), s = std::sin(angle);
    double cx = center.GetX(), cy = center.GetY();
    // The centre stays where it is: t = c - R c.
    double coef[6] = {c, s, -s, c, cx - (c * cx - s * cy), cy - (s * cx + c * cy)};
    return KyrMathTransformation2D(coef);
}

KyrMathTransformation2D KyrMathTransformation2D::Translation(const KyrMathVector2D& shift) {
    double coef[6] = {1.0, 0.0, 0.0, 1.0, shift.GetX(), shift.GetY()};
    return KyrMathTransformation2D(coef);
}

void KyrMathTransformation2D::GetCoef(double coef[6]) const {
    if (!coef) return;
    coef[0] = _a11;
    coef[1] = _a12;
    coef[2] = _a21;
    coef[3] = _a22;
    coef[4] = _tx;
    coef[5] = _ty;
}

void KyrMathTransformation2D::SetCoef(const double coef[6]) {
    // Null changes nothing, so construction from a null array gives the identity.
    if (!coef) return;
    _a11 = coef[0];
    _a12 = coef[1];
    _a21 = coef[2];
    _a22 = coef[3];
    _tx = coef[4];
    _ty = coef[5];
}

HRESULT KyrMathTransformation2D::Inverse(KyrMathTransformation2D& inverse) const {
    double det = Determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1.0e-300) return E_FAIL;
    KyrMathTransformation2D result;
    result._a11 = _a22 / det;
    result._a12 = -_a12 / det;
    result._a21 = -_a21 / det;
    result._a22 = _a11 / det;
    // Needs the four linear terms of result already set. With a scale of 2 and tx = 6, the inverse
    // has a11 = 0.5 and tx = -3.
    KyrMathVector2D shift = result * KyrMathVector2D(_tx, _ty);
    result._tx = -shift.GetX();
    result._ty = -shift.GetY();
    inverse = result;
    return S_OK;
}

KyrMathPoint2D KyrMathTransformation2D::operator*(const KyrMathPoint2D& p) const {
    return {_a11 * p.GetX() + _a21 * p.GetY() + _tx, _a12 * p.GetX() + _a22 * p.GetY() + _ty};
}

KyrMathVector2D KyrMathTransformation2D::operator*(const KyrMathVector2D& v) const {
    return {_a11 * v.GetX() + _a21 * v.GetY(), _a12 * v.GetX() + _a22 * v.GetY()};
}

KyrMathTransformation2D KyrMathTransformation2D::operator*(const KyrMathTransformation2D& b) const {
    // (A * B)(p) = A(B(p)): the linear parts multiply, B's translation goes through A.
    KyrMathVector2D bx = *this * KyrMathVector2D(b._a11, b._a12);
    // The columns of B go through as vectors, without translation; only B's translation goes as a
    // point, so that A's own is added once.
    KyrMathVector2D by = *this * KyrMathVector2D(b._a21, b._a22);
    KyrMathPoint2D t = *this * KyrMathPoint2D(b._tx, b._ty);
    double coef[6] = {bx.GetX(), bx.GetY(), by.GetX(), by.GetY(), t.GetX(), t.GetY()};
    return KyrMathTransformation2D(coef);
}
