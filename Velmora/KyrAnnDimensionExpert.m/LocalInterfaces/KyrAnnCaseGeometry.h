// The reads of the host's 2D annotation geometry the case analysers make beyond what the geometry answers itself:
// how two infinite lines meet, and the local circle of a curve.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnnVersionServices.h"
#include "KyrMathLine2D.h"
#include "KyrTypes.h"

namespace KyrAnnCaseGeometry {
// How two infinite lines meet: 1 in one point (with its parameters), 2 overlapping, 0 parallel apart.
int Intersect(const KyrMathLine2D& first, const KyrMathLine2D& second, double& firstParameter,
              double& secondParameter, const KyrAnnConfiguration& configuration);
// S_OK when the two infinite lines count as one under the configuration's resolution (t1), else S_FALSE.
HRESULT AreIdenticalLines(const KyrMathLine2D& first, const KyrMathLine2D& second,
                          const KyrAnnConfiguration& configuration);
// The circle that best fits an ellipse or a curve at a point (the host geometry's local circle): its centre and
// its start point; E_FAIL without one.
HRESULT LocalCircle(const KyrAnn2DGeometry& geometry, const KyrMathPoint2D& point, KyrMathPoint2D& centre,
                    KyrMathPoint2D& start);
}  // namespace KyrAnnCaseGeometry
