// The geometric modeler's 2D distance and hit operators on bounded 2D elements (KyrGeoCurve2D).
#pragma once
#include "KyrGeoCurve2D.h"

class KyrGeoDistance2D {
public:
    // Where the line through the point along the direction meets the element: the hit nearest the point, 2 when
    // on the element, 1 when only on its support (a line's infinite line, an arc's whole circle or ellipse), 0
    // for none (or a null direction); the hit untouched with 0. A point element is hit when the line passes
    // within the tolerance.
    static int HitAlong(const KyrGeoCurve2D& curve, const KyrMathPoint2D& point, const KyrMathVector2D& direction,
                        double tolerance, KyrMathPoint2D& hit);
    // The unit tangent of the support at a point of it, in the element's sense.
    static KyrMathVector2D SupportTangent(const KyrGeoCurve2D& curve, const KyrMathPoint2D& point);
    // The shortest distance between two elements and its ends (on the first, on the second): exact for points,
    // segments, circles and arcs, polylines segment by segment, ellipses sampled and refined within the
    // tolerance. -1, ends untouched, when either element has no kind.
    static double MinDistance(const KyrGeoCurve2D& first, const KyrGeoCurve2D& second, double tolerance,
                              KyrMathPoint2D& onFirst, KyrMathPoint2D& onSecond);
};
