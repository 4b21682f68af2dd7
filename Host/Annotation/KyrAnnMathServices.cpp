#include "KyrAnnMathServices.h"

#include <cmath>

#include "KyrAnn2DGeometry.h"
#include "KyrDibTolerances.h"

KyrMathVector2D KyrAnnMathServices::AnnOrientNormal(const KyrMathVector2D& vector,
                                                    const KyrAnnConfiguration& configuration) {
    const double t1 = configuration.GetTolerance(1);
    const double x = vector.GetX();
    if (x > t1 || (std::fabs(x) <= t1 && vector.GetY() >= 0.0)) return vector;
    return -vector;
}

int KyrAnnMathServices::GetRefPlane(const KyrMathPlane& viewPlane, const KyrAnn2DGeometry& first,
                                    const KyrAnn2DGeometry* second, const KyrAnnConfiguration&, KyrMathPlane& plane) {
    if (!first.GetElement() || (second && !second->GetElement())) return 1;
    plane = viewPlane;
    return 0;
}

double GetAnnTolerance(int kind) {
    return KyrDibTolerances::GetTolerance(kind);
}
