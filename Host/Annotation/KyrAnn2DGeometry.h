// Annotation 2D geometry: what a geometric element is once seen in a view, its kind and defining points in view
// coordinates. Kinds: 0 none, 1 point, 2 line (two end points), 3 circle (centre, then a point on it), 4 other
// curve (its points in order).
#pragma once
#include <vector>

#include "KyrMathPoint2D.h"

class KyrAnn2DGeometry {
public:
    KyrAnn2DGeometry() = default;
    KyrAnn2DGeometry(int type, std::vector<KyrMathPoint2D> points) : _type(type), _points(std::move(points)) {}

    int GetGeometryType() const { return _type; }
    const std::vector<KyrMathPoint2D>& GetPoints() const { return _points; }

private:
    int _type = 0;
    std::vector<KyrMathPoint2D> _points;
};
