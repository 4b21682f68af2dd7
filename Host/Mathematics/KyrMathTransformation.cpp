/*
 * Builds, composes and inverts affine maps held as a 3x3 matrix _m (row, then column) and a
 * translation _t, with p' = _m p + _t. The product with a vector uses _m alone; the point product,
 * the composition, the rotation and the inverse go through it and deal with _t themselves. A
 * change of axis system combines these pieces: one map is inverted, then composed with another.
 */
#include "KyrMathTransformation.h"

#include <cmath>

#include "KyrError.h"

KyrMathTransformation::KyrMathTransformation(const double matrix[9], const KyrMathVector& translation)
    : _t(translation) {
    // A null matrix leaves the identity of the member initialisers, but the translation given is
    // still kept.
    if (!matrix) return;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) _m[r][c] = matrix[3 * r + c];
}

namespace {
// The transformation that carries the absolute axis system onto the axis: its directions as columns.
KyrMathTransformation FromAbsolute(const KyrMathAxis& axis) {
    const KyrMathVector& i = axis.GetFirstDirection();
    const KyrMathVector& j = axis.GetSecondDirection();
    const KyrMathVector& k = axis.GetThirdDirection();
    const double m[9] = {i.GetX(), j.GetX(), k.GetX(), i.GetY(), j.GetY(), k.GetY(), i.GetZ(), j.GetZ(), k.GetZ()};
    const KyrMathPoint& o = axis.GetOrigin();
    return KyrMathTransformation(m, KyrMathVector(o.GetX(), o.GetY(), o.GetZ()));
}
}  // namespace

KyrMathTransformation::KyrMathTransformation(const KyrMathAxis& from, const KyrMathAxis& to) {
    KyrMathTransformation back;
    // The product is read from right to left: back turns a point into its coordinates in from, and
    // FromAbsolute(to) then places those coordinates in to. On failure the members keep their
    // identity values.
    if (FAILED(FromAbsolute(from).Inverse(back))) return;
    *this = FromAbsolute(to) * back;
}

KyrMathTransformation KyrMathTransformation::Rotation(const KyrMathPoint& point, const KyrMathVector& axis,
                                                      double angle) {
    KyrMathVector n = axis;
    // The formula below holds for a unit axis only.
    if (!n.Normalize()) return KyrMathTransformation();
    double c = std::cos(angle), s = std::sin(angle), k = 1.0 - c;
    double x = n.GetX(), y = n.GetY(), z = n.GetZ();
    // Rodrigues' formula.
    double m[9] = {c + x * x * k,     x * y * k - z * s, x * z * k + y * s,  //
                   y * x * k + z * s, c + y * y * k,     y * z * k - x * s,  //
                   z * x * k - y * s, z * y * k + x * s, c + z * z * k};
    KyrMathTransformation rotation(m, KyrMathVector());
    // The axis point stays where it is: t = p - R p.
    KyrMathVector p(point.GetX(), point.GetY(), point.GetZ());
    // The product with a vector ignores _t, so this gives R p alone. For a quarter turn about z
    // through (1, 0, 0), R p is (0, 1, 0) and _t becomes (1, -1, 0), which brings (1, 0, 0) back
    // onto itself.
    rotation._t = p - rotation * p;
    return rotation;
}

KyrMathTransformation KyrMathTransformation::Translation(const KyrMathVector& shift) {
    KyrMathTransformation translation;
    translation._t = shift;
    return translation;
}

void KyrMathTransformation::GetMatrix(double matrix[9]) const {
    if (!matrix) return;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) matrix[3 * r + c] = _m[r][c];
}

double KyrMathTransformation::GetCoef(int row, int column) const {
    // The 0.0 for an index out of range cannot be told from a coefficient that is zero.
    if (row < 1 || row > 3 || column < 1 || column > 3) return 0.0;
    return _m[row - 1][column - 1];
}

double KyrMathTransformation::Determinant() const {
    return _m[0][0] * (_m[1][1] * _m[2][2] - _m[1][2] * _m[2][1]) -
           _m[0][1] * (_m[1][0] * _m[2][2] - _m[1][2] * _m[2][0]) +
           _m[0][2] * (_m[1][0] * _m[2][1] - _m[1][1] * _m[2][0]);
}

HRESULT KyrMathTransformation::Inverse(KyrMathTransformation& inverse) const {
    double det = Determinant();
    // Finiteness is tested apart because a NaN determinant would pass the comparison, which is
    // false for NaN.
    if (!std::isfinite(det) || std::fabs(det) < 1.0e-300) return E_FAIL;
    KyrMathTransformation result;
    // The adjugate over the determinant.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The rows are taken from c and the columns from r, which does the transposition of
            // the adjugate; the cyclic indices bring the cofactor signs with them. For r = 0, c =
            // 1 they are r1 = 2, r2 = 0, c1 = 1, c2 = 2, giving (m21 * m02 - m22 * m01) / det.
            int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            result._m[r][c] = (_m[r1][c1] * _m[r2][c2] - _m[r1][c2] * _m[r2][c1]) / det;
        }
    }
    // Solving p' = M p + t for p gives the translation -(M^-1 t), so the matrix of result must be
    // complete before this step.
    result._t = -(result * _t);
    // Written only at the end, so the caller may pass the transformation itself as the output.
    inverse = result;
    return S_OK;
}

KyrMathTransformation KyrMathTransformation::Inverse() const {
    KyrMathTransformation inverse;
    if (FAILED(Inverse(inverse)))
        KyrError::ThrowSmartPtr(new KyrError("singular transformation", "SingularTransformation", "KyrMathematics"));
    return inverse;
}

int KyrMathTransformation::IsIsometry(double tolerance) const {
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            // The dot product of columns a and b: 1 on the diagonal and 0 elsewhere for an
            // isometry. A uniform scale of 2 gives 4 on the diagonal and is refused.
            double dot = _m[0][a] * _m[0][b] + _m[1][a] * _m[1][b] + _m[2][a] * _m[2][b];
            if (std::fabs(dot - (a == b ? 1.0 : 0.0)) > tolerance) return 0;
        }
    }
    return 1;
}

KyrMathPoint KyrMathTransformation::operator*(const KyrMathPoint& p) const {
    KyrMathVector v = *this * KyrMathVector(p.GetX(), p.GetY(), p.GetZ());
    return {v.GetX() + _t.GetX(), v.GetY() + _t.GetY(), v.GetZ() + _t.GetZ()};
}

KyrMathVector KyrMathTransformation::operator*(const KyrMathVector& v) const {
    double in[3] = {v.GetX(), v.GetY(), v.GetZ()}, out[3] = {0.0, 0.0, 0.0};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r] += _m[r][c] * in[c];
    return {out[0], out[1], out[2]};
}

KyrMathTransformation KyrMathTransformation::operator*(const KyrMathTransformation& b) const {
    KyrMathTransformation product;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            product._m[r][c] = 0.0;
            for (int k = 0; k < 3; ++k) product._m[r][c] += _m[r][k] * b._m[k][c];
        }
    }
    // A(B p) = Ma Mb p + (Ma tb + ta): b._t goes through the vector product, so this translation
    // is added just once.
    product._t = *this * b._t + _t;
    return product;
}
