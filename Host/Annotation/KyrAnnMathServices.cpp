/*
 * Orients 2D vectors into one half plane, so that opposite vectors compare alike, and supplies
 * small plane and tolerance helpers. Both orientation methods share one test, but one takes its
 * tolerance from the drafting table and the other from the configuration.
 */
#include "KyrAnnMathServices.h"

#include <cmath>

#include "KyrAnn2DGeometry.h"
#include "KyrDibTolerances.h"

namespace {
// The canonical half plane: x beyond the tolerance, or x within it and y not negative.
bool IsCanonical(const KyrMathVector2D& vector, double tolerance) {
    const double x = vector.GetX();
    // With a tolerance of 0.1, (-0.05, 3) counts as vertical and is kept, while (-0.05, -3) is
    // reversed to (0.05, 3).
    return x > tolerance || (std::fabs(x) <= tolerance && vector.GetY() >= 0.0);
}
}  // namespace

int KyrAnnMathServices::AnnOrientVector(KyrMathVector2D& vector) {
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    // Written as a negation so that a NaN length also answers 0.
    if (!(vector.Norm() > tolerance)) return 0;
    if (IsCanonical(vector, tolerance)) return 1;
    vector = -vector;
    return -1;
}

KyrMathVector2D KyrAnnMathServices::AnnOrientNormal(const KyrMathVector2D& vector,
                                                    const KyrAnnConfiguration& configuration) {
    return IsCanonical(vector, configuration.GetTolerance(1)) ? vector : -vector;
}

int KyrAnnMathServices::GetRefPlane(const KyrMathPlane& viewPlane, const KyrAnn2DGeometry& first,
                                    const KyrAnn2DGeometry* second, const KyrAnnConfiguration&, KyrMathPlane& plane) {
    if (!first.GetElement() || (second && !second->GetElement())) return 1;
    plane = viewPlane;
    return 0;
}

int KyrAnnMathServices::AreIdentical(const KyrMathPlane& first, const KyrMathPlane& second, double tolerance) {
    // Compares the frames, not just the surfaces: the same plane with its origin slid further than
    // the tolerance answers 0.
    return (first.GetOrigin() - second.GetOrigin()).Norm() <= tolerance &&
                   (first.GetFirstDirection() - second.GetFirstDirection()).Norm() <= tolerance &&
                   (first.GetSecondDirection() - second.GetSecondDirection()).Norm() <= tolerance
               ? 1
               : 0;
}

double GetAnnTolerance(int kind) {
    return KyrDibTolerances::GetTolerance(kind);
}
