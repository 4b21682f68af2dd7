/*
 * Offers free functions that compare two lines within the configuration's tolerance or pass a
 * circle query on to the geometry.
 */
#include "KyrAnnCaseGeometry.h"

#include "KyrMathDirection2D.h"

namespace KyrAnnCaseGeometry {
int Intersect(const KyrMathLine2D& first, const KyrMathLine2D& second, double& firstParameter,
              double& secondParameter, const KyrAnnConfiguration& configuration) {
    if (first.Intersect(second, firstParameter, secondParameter)) return 1;
    // Lines without a crossing are told apart here: 2 when they coincide, 0 otherwise, with no
    // parameter set by this step.
    return AreIdenticalLines(first, second, configuration) == S_OK ? 2 : 0;
}

HRESULT AreIdenticalLines(const KyrMathLine2D& first, const KyrMathLine2D& second,
                          const KyrAnnConfiguration& configuration) {
    // Both the origin of the second line and its point one unit further lie on the first.
    const double resolution = configuration.GetTolerance(1);
    const KyrMathPoint2D further = second.GetOrigin() + KyrMathDirection2D(second.GetDirection());
    // S_FALSE also passes SUCCEEDED, so a caller has to compare with S_OK, as Intersect does.
    return first.DistanceTo(second.GetOrigin()) < resolution && first.DistanceTo(further) < resolution ? S_OK
                                                                                                        : S_FALSE;
}

HRESULT LocalCircle(const KyrAnn2DGeometry& geometry, const KyrMathPoint2D& point, KyrMathPoint2D& centre,
                    KyrMathPoint2D& start) {
    return geometry.GetLocalCircle(point, centre, start);
}
}  // namespace KyrAnnCaseGeometry
