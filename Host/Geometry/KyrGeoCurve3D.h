// A bounded 3D element of the geometric modeler as annotations measure it in space: a point, a segment, an arc of
// a circle or an ellipse, or a polyline. A conic is centre + cos t·u + sin t·v for t from its start angle over its
// sweep, u and v its two conjugate semi-diameters; it runs the way t grows (its sense). Parameters are arc lengths
// from the start, feet are the nearest points: every 3D relimiting of annotation geometry is computed here, as
// KyrGeoCurve2D computes the 2D one.
#pragma once
#include <vector>

#include "KyrMathPoint.h"
#include "KyrMathVector.h"

class KyrGeoCurve3D {
public:
    enum Kind { None = 0, Point = 1, Line = 2, Circle = 3, Ellipse = 4, Polyline = 5 };

    KyrGeoCurve3D() = default;
    static KyrGeoCurve3D MakePoint(const KyrMathPoint& point);
    static KyrGeoCurve3D MakeLine(const KyrMathPoint& start, const KyrMathPoint& end);
    // The conic (kind Circle or Ellipse) from the start angle over the sweep (radians, clamped to 0..2 pi);
    // closed, it is the whole conic whatever the sweep.
    static KyrGeoCurve3D MakeConic(Kind kind, const KyrMathPoint& centre, const KyrMathVector& u,
                                   const KyrMathVector& v, double start, double sweep, bool closed);
    // The polyline through the vertices; closed, back to the first.
    static KyrGeoCurve3D MakePolyline(std::vector<KyrMathPoint> vertices, bool closed);

    Kind GetKind() const { return _kind; }
    const KyrMathPoint& GetCenter() const { return _centre; }
    const KyrMathVector& GetFirstAxis() const { return _u; }
    const KyrMathVector& GetSecondAxis() const { return _v; }
    double GetStartAngle() const { return _start; }
    double GetSweep() const { return _sweep; }
    // A polyline's vertices (a closed one's first vertex repeated last), a segment's ends, a point.
    const std::vector<KyrMathPoint>& GetVertices() const { return _points; }
    // A whole conic or a closed polyline.
    bool IsWhole() const { return _closed; }
    // The same element cut open where it closes: its start and its end both lie there, 0 and its length apart.
    KyrGeoCurve3D Opened() const;

    double GetLength() const;
    // The point at an arc length from the start, clamped to the element.
    KyrMathPoint PointAt(double length) const;
    // The nearest point of the element (its foot) and its arc length from the start.
    KyrMathPoint Foot(const KyrMathPoint& point, double& length) const;
    // The distance to the support: the infinite line of a segment, the whole conic of an arc, the element itself
    // otherwise.
    double SupportDistanceTo(const KyrMathPoint& point) const;
    // The element between two arc lengths: from the first to the second, as KyrGeoCurve2D::Between (a segment or
    // polyline reversed when the first is the greater, an arc keeping its sense, a whole conic running on past its
    // start). The part is never whole.
    KyrGeoCurve3D Between(double first, double second) const;

private:
    KyrMathPoint ConicPoint(double angle) const;
    double ConicSpeed(double angle) const;
    double ConicArc(double from, double to) const;
    double ConicAngleAt(double length) const;
    bool IsRound() const;

    Kind _kind = None;
    std::vector<KyrMathPoint> _points;
    KyrMathPoint _centre;
    KyrMathVector _u, _v;
    double _start = 0.0, _sweep = 0.0;
    bool _closed = false;
};
