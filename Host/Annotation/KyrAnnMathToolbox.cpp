#include "KyrAnnMathToolbox.h"

#include <cmath>

#include "KyrDibTolerances.h"

int KyrAnnMathToolbox::AreVectorsParallel(const KyrMathVector2D& first, const KyrMathVector2D& second, int eitherWay) {
    const double norms = first.Norm() * second.Norm();
    if (norms == 0.0) return 0;
    if (std::fabs(first.Cross(second)) / norms >= KyrDibTolerances::GetTolerance(4)) return 0;
    return !eitherWay && first.Dot(second) < 0.0 ? 0 : 1;
}
