// Annotation 3D geometry: a geometric element in model space, its kind (KyrAnn3DType) and defining points. Kinds
// as for the 2D geometry: 0 none, 1 point, 2 bounded line (two end points), 3 circle (centre, then a point on it),
// 4 other curve; 5 a kind lying in a support plane.
#pragma once
#include <vector>

#include "KyrAnnGeometryTypes.h"
#include "KyrMathLine.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint.h"
#include "KyrSmartPtr.h"

class KyrAnn3DGeometry {
public:
    KyrAnn3DGeometry() = default;
    KyrAnn3DGeometry(int type, std::vector<KyrMathPoint> points);

    KyrAnn3DType GetGeometryType() const { return KyrAnn3DType(_type); }
    const std::vector<KyrMathPoint>& GetPoints() const { return _points; }
    // The distance from the point to the geometry: to the point, to the bounded line, to the circle, to the
    // nearest point of a curve's polyline. -1 for a geometry of no kind or without its points.
    double DistanceToPoint(const KyrMathPoint& point) const;
    // The line element of a line geometry, from its first end point to its second; null for another kind or a
    // line without its two end points.
    const KyrMathLine* GetLine() const { return _type == 2 && _points.size() >= 2 ? &_line : nullptr; }
    // 1 for a line whose end points coincide (it has no direction), else 0.
    int IsDegenerateToPoint() const;
    // The plane the geometry lies in; E_FAIL, plane untouched, when it has none.
    HRESULT GetSupportPlane(KyrMathPlane& plane) const;
    void SetSupportPlane(const KyrMathPlane& plane) {
        _plane = plane;
        _hasPlane = true;
    }

private:
    int _type = 0;
    std::vector<KyrMathPoint> _points;
    KyrMathLine _line;
    bool _hasPlane = false;
    KyrMathPlane _plane;
};
