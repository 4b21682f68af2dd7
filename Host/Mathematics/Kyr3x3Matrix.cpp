#include "Kyr3x3Matrix.h"

#include <cmath>

bool Kyr3x3Matrix::IsIdentity() const {
    return *this == Kyr3x3Matrix();
}

float Kyr3x3Matrix::GetScaling() const {
    return std::sqrt(std::fabs(Determinant()));
}

KyrMathPoint2Df Kyr3x3Matrix::operator*(const KyrMathPoint2Df& p) const {
    KyrMathVector2Df moved = (*this) * KyrMathVector2Df(p.GetX(), p.GetY());
    return _origin + moved;
}

KyrMathVector2Df Kyr3x3Matrix::operator*(const KyrMathVector2Df& v) const {
    return _first * v.GetX() + _second * v.GetY();
}

Kyr3x3Matrix Kyr3x3Matrix::operator*(const Kyr3x3Matrix& b) const {
    return Kyr3x3Matrix((*this) * b._first, (*this) * b._second, (*this) * b._origin);
}
