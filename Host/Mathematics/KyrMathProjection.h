// The orthographic projection of 3D figures onto a plane, in the plane's own coordinates (its origin and its two
// directions): a point goes along the plane's normal. A segment gives a segment (a point when it runs along the
// normal); a circle or an ellipse, the affine image of its two conjugate semi-diameters: a circle when both come
// out equal and perpendicular, a segment when the figure is seen edge-on, else an ellipse by its principal
// semi-axes; a polyline, the polyline of its projected vertices.
#pragma once
#include <vector>

#include "KyrMathPlane.h"
#include "KyrMathPoint.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector.h"
#include "KyrMathVector2D.h"

// A flat figure in a plane. Kinds: 0 none, 1 point, 2 segment, 3 circle, 4 ellipse, 5 polyline.
struct KyrMathFlatFigure {
    int kind = 0;
    // The point; the segment's two ends; a conic's centre then the points of its limits (start, end); the
    // polyline's vertices in order.
    std::vector<KyrMathPoint2D> points;
    // Conics: centre, semi-axes (major ≥ minor; a circle's radius twice), unit major axis, counter-clockwise
    // limits as parameters t of centre + major·cos t·axis + minor·sin t·(−axis.y, axis.x), and whether closed.
    KyrMathPoint2D centre;
    double major = 0.0, minor = 0.0;
    KyrMathVector2D axis{1.0, 0.0};
    double start = 0.0, end = 0.0;
    bool closed = false;
};

namespace KyrMathProjection {
// The point seen in the plane.
KyrMathPoint2D Point(const KyrMathPlane& plane, const KyrMathPoint& point);
// A segment: a segment, or a point (kind 1) when its projected length is below the tolerance.
KyrMathFlatFigure Segment(const KyrMathPlane& plane, const KyrMathPoint& start, const KyrMathPoint& end,
                          double tolerance);
// The curve centre + cos t·first + sin t·second for t from start to end (closed: the whole turn), first and
// second being conjugate semi-diameters (a circle of radius r: two perpendicular vectors of length r). Its
// image: a segment (kind 2, the extent of the arc across the edge-on plane) when the minor semi-axis is below
// the tolerance, a circle (kind 3) when the semi-axes differ by less than it, else an ellipse (kind 4).
KyrMathFlatFigure Conic(const KyrMathPlane& plane, const KyrMathPoint& centre, const KyrMathVector& first,
                        const KyrMathVector& second, double start, double end, bool closed, double tolerance);
// A polyline: its vertices projected (kind 5), or nothing (kind 0) without vertices.
KyrMathFlatFigure Polyline(const KyrMathPlane& plane, const std::vector<KyrMathPoint>& vertices, bool closed);
}  // namespace KyrMathProjection
