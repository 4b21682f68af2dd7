#include "KyrAnnMathServices.h"

#include <cmath>

#include "KyrDibTolerances.h"

int KyrAnnMathServices::AnnOrientVector(KyrMathVector2D& vector) {
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    if (!(vector.Norm() > tolerance)) return 0;
    const bool canonical = std::fabs(vector.GetX()) <= tolerance ? vector.GetY() >= 0.0 : vector.GetX() > 0.0;
    if (canonical) return 1;
    vector = -vector;
    return -1;
}
