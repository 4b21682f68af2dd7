#include "KyrAnnLine2D.h"

#include "KyrDibTolerances.h"

KyrAnnLine2D::KyrAnnLine2D(const KyrMathPoint2D& start, const KyrMathPoint2D& end, const KyrAnnConfiguration&)
    : _start(start), _end(end), _direction(end - start), _characteristics(2) {
    if (_direction.Norm() < KyrDibTolerances::GetTolerance(1)) {
        _direction = KyrMathVector2D();
        _characteristics = 1;
        return;
    }
    _direction.Normalize();
}
