// The plane common to a set of points, facing a viewer.
#pragma once
#include <vector>

#include "KyrMathPlane.h"
#include "KyrMathPoint.h"
#include "KyrMathVector.h"

namespace KyrMathCommonPlane {
// 0 with the plane through all the points (each within the tolerance of it), its normal turned towards the
// view normal. Points on one line give the plane of its direction d and n × d (n the view normal), whose normal
// is the part of n across d; 1 when d runs along n (|d × n| below the tolerance). 1, plane untouched, when the
// points coincide within the tolerance, none are given, or no plane holds them all.
int Through(const std::vector<KyrMathPoint>& points, const KyrMathVector& viewNormal, double tolerance,
            KyrMathPlane& plane);
// A plane turned to face the view normal: its second direction reversed when its normal points away.
KyrMathPlane Facing(const KyrMathPlane& plane, const KyrMathVector& viewNormal);
}  // namespace KyrMathCommonPlane
