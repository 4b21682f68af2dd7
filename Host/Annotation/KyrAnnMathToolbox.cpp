/*
 * Tests parallelism by the cross product divided by both lengths, so vector length does not
 * matter.
 */
#include "KyrAnnMathToolbox.h"

#include <cmath>

#include "KyrDibTolerances.h"

int KyrAnnMathToolbox::AreVectorsParallel(const KyrMathVector2D& first, const KyrMathVector2D& second, int kind) {
    const double norms = first.Norm() * second.Norm();
    // Avoids dividing by zero.
    if (norms == 0.0) return 0;
    return std::fabs(first.Cross(second)) / norms < KyrDibTolerances::GetTolerance(kind) ? 1 : 0;
}
