// The 2D geometry of an annotated element in a view: its kind, and for a point its position, for a line its
// line (a degenerate line has no direction), for a curve whether it is closed.
#pragma once
#include "KyrAnnGeometryTypes.h"
#include "KyrMathLine2D.h"

class KyrAnn2DGeometry {
public:
    KyrAnn2DType GetGeometryType() const { return _kind; }
    void SetGeometryType(KyrAnn2DType kind) { _kind = kind; }
    // The point of a point geometry; null for another kind.
    const KyrMathPoint2D* AsPoint() const { return _kind == 1 ? &_point : nullptr; }
    // The line of a line geometry; null for another kind.
    const KyrMathLine2D* AsLine() const { return _kind == 2 ? &_line : nullptr; }
    int IsClosed() const { return _closed ? 1 : 0; }

    void SetPoint(const KyrMathPoint2D& point) {
        _kind = KyrAnn2DType(1);
        _point = point;
    }
    void SetLine(const KyrMathLine2D& line) {
        _kind = KyrAnn2DType(2);
        _line = line;
    }
    void SetClosed(bool closed) { _closed = closed; }

private:
    KyrAnn2DType _kind = KyrAnn2DType(0);
    KyrMathPoint2D _point;
    KyrMathLine2D _line;
    bool _closed = false;
};
