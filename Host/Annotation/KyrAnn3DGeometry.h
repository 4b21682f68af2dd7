// Annotation 3D geometry: a geometric element in model space, its kind and defining points. Kinds as for the 2D
// geometry: 0 none, 1 point, 2 bounded line (two end points), 3 circle (centre, then a point on it), 4 other curve.
#pragma once
#include <vector>

#include "KyrMathPoint.h"

class KyrAnn3DGeometry {
public:
    KyrAnn3DGeometry() = default;
    KyrAnn3DGeometry(int type, std::vector<KyrMathPoint> points) : _type(type), _points(std::move(points)) {}

    int GetGeometryType() const { return _type; }
    const std::vector<KyrMathPoint>& GetPoints() const { return _points; }
    // The distance from the point to the geometry: to the point, to the bounded line, to the circle, to the
    // nearest point of a curve's polyline. -1 for a geometry of no kind or without its points.
    double DistanceToPoint(const KyrMathPoint& point) const;

private:
    int _type = 0;
    std::vector<KyrMathPoint> _points;
};
