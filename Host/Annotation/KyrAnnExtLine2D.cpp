/*
 * Builds the infinite base line from two points and keeps both as given. When they are closer than
 * GetTolerance(1), the two-point constructor is used instead, as their difference gives no
 * dependable direction.
 */
#include "KyrAnnExtLine2D.h"

namespace {
KyrAnnLine2D Through(const KyrMathPoint2D& first, const KyrMathPoint2D& second,
                     const KyrAnnConfiguration& configuration) {
    if ((second - first).Norm() < configuration.GetTolerance(1)) return KyrAnnLine2D(first, second, configuration);
    return KyrAnnLine2D::Infinite(first, second - first, configuration);
}
}  // namespace

KyrAnnExtLine2D::KyrAnnExtLine2D(const KyrMathPoint2D& first, const KyrMathPoint2D& second,
                                 const KyrAnnConfiguration& configuration)
    : KyrAnnLine2D(Through(first, second, configuration)), _first(first), _second(second) {}
