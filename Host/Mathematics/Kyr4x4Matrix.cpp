/*
 * Builds, applies and composes affine transformations kept as four columns of three floats, the
 * last row being implied and never stored. The product sends each column of its right operand
 * through the same two transform methods that serve single points and vectors, so the origin is
 * added in one place only. Equality compares the stored floats, and the identity test rests on it.
 */
#include "Kyr4x4Matrix.h"

Kyr4x4Matrix::Kyr4x4Matrix() : _columns{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}} {}

Kyr4x4Matrix::Kyr4x4Matrix(const float first[3], const float second[3], const float third[3],
                           const float origin[3]) {
    const float* from[4] = {first, second, third, origin};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) _columns[c][r] = from[c][r];
}

void Kyr4x4Matrix::GetComponents(float first[3], float second[3], float third[3], float origin[3]) const {
    float* to[4] = {first, second, third, origin};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) to[c][r] = _columns[c][r];
}

bool Kyr4x4Matrix::IsIdentity() const {
    // The comparison is exact: a product that rounds to 0.9999999 on the diagonal does not count
    // as the identity.
    return *this == Kyr4x4Matrix();
}

float Kyr4x4Matrix::Determinant() const {
    const float(&m)[4][3] = _columns;
    // Expands the 3x3 part along its first row, m being indexed column first. The origin plays no
    // part; axes (2, 0, 0), (0, 3, 0), (0, 0, 4) give 24, and a mirroring gives a negative value.
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[1][0] * (m[0][1] * m[2][2] - m[0][2] * m[2][1]) +
           m[2][0] * (m[0][1] * m[1][2] - m[0][2] * m[1][1]);
}

void Kyr4x4Matrix::TransformVector(float& x, float& y, float& z) const {
    float in[3] = {x, y, z};
    float out[3];
    for (int r = 0; r < 3; ++r)
        out[r] = _columns[0][r] * in[0] + _columns[1][r] * in[1] + _columns[2][r] * in[2];
    x = out[0];
    y = out[1];
    z = out[2];
}

void Kyr4x4Matrix::TransformPoint(float& x, float& y, float& z) const {
    // The axes apply before the origin is added; the other order would turn and scale the origin
    // too.
    TransformVector(x, y, z);
    x += _columns[3][0];
    y += _columns[3][1];
    z += _columns[3][2];
}

Kyr4x4Matrix Kyr4x4Matrix::operator*(const Kyr4x4Matrix& b) const {
    Kyr4x4Matrix product;
    for (int c = 0; c < 4; ++c) {
        float x = b._columns[c][0], y = b._columns[c][1], z = b._columns[c][2];
        // The implied last row holds 1 for the origin column and 0 for the axes, so only column 3
        // takes this matrix's translation: origins (1, 0, 0) and (0, 2, 0) with identity axes
        // compose to (1, 2, 0).
        if (c == 3)
            TransformPoint(x, y, z);
        else
            TransformVector(x, y, z);
        product._columns[c][0] = x;
        product._columns[c][1] = y;
        product._columns[c][2] = z;
    }
    return product;
}

bool Kyr4x4Matrix::operator==(const Kyr4x4Matrix& o) const {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            if (_columns[c][r] != o._columns[c][r]) return false;
    return true;
}
