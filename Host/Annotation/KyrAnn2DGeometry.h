// Annotation 2D geometry: what a geometric element is once seen in a view, its kind (KyrAnn2DType) and defining
// points in view coordinates. Kinds: 0 none, 1 point, 2 line (two end points), 3 circle (centre, then a point on
// it), 4 and 5 other curves (their points in order); a curve may be closed.
#pragma once
#include <vector>

#include "KyrAnnGeometryTypes.h"
#include "KyrMathLine2D.h"
#include "KyrMathPoint2D.h"

class KyrAnn2DGeometry {
public:
    KyrAnn2DGeometry() = default;
    KyrAnn2DGeometry(int type, std::vector<KyrMathPoint2D> points);

    KyrAnn2DType GetGeometryType() const { return KyrAnn2DType(_type); }
    const std::vector<KyrMathPoint2D>& GetPoints() const { return _points; }
    // The point of a point geometry; null for another kind or a point geometry without its point.
    const KyrMathPoint2D* AsPoint() const { return _type == 1 && !_points.empty() ? &_points[0] : nullptr; }
    // The line from the first end point to the second of a line geometry (without direction when they
    // coincide); null for another kind or a line without its two end points.
    const KyrMathLine2D* AsLine() const { return _type == 2 && _points.size() >= 2 ? &_line : nullptr; }
    // 1 for a closed curve, else 0.
    int IsClosed() const { return _closed ? 1 : 0; }
    void SetClosed(bool closed) { _closed = closed; }

private:
    int _type = 0;
    std::vector<KyrMathPoint2D> _points;
    KyrMathLine2D _line;
    bool _closed = false;
};
