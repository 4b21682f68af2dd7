/*
 * Copies the stored point's three coordinates out to the caller's variables.
 */
#include "KyrCartesianPoint.h"

KyrImplementClass(KyrCartesianPoint, Implementation, KyrGkxObject, KyrNull);

void KyrCartesianPoint::GetCoord(double& x, double& y, double& z) const {
    x = _point.GetX();
    y = _point.GetY();
    z = _point.GetZ();
}
