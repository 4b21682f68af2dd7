// A bounded 2D element of the geometric modeler as annotations measure it: a point, a line segment (whose ends may
// stand for infinite ones, placed far away), a circular or elliptic arc, or a polyline. Every computation on 2D
// annotation geometry is made here: parameters are arc lengths from the start, feet are the nearest points.
#pragma once
#include <vector>

#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

class KyrGeoCurve2D {
public:
    enum Kind { None = 0, Point = 1, Line = 2, Circle = 3, Ellipse = 4, Polyline = 5 };

    KyrGeoCurve2D() = default;
    static KyrGeoCurve2D MakePoint(const KyrMathPoint2D& point);
    static KyrGeoCurve2D MakeLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end);
    // The arc of centre and radius from the start angle, counter-clockwise over the sweep (radians; a sweep of
    // 2 pi or more is the whole circle).
    static KyrGeoCurve2D MakeCircle(const KyrMathPoint2D& center, double radius, double start, double sweep);
    // The elliptic arc of semi-axes a along the unit axis and b across it, from the start to start + sweep in
    // the ellipse's own angle (the point of angle t is centre + a cos t axis + b sin t axis turned by 90 degrees).
    static KyrGeoCurve2D MakeEllipse(const KyrMathPoint2D& center, const KyrMathVector2D& axis, double a, double b,
                                     double start, double sweep);
    static KyrGeoCurve2D MakePolyline(std::vector<KyrMathPoint2D> points, bool closed);

    Kind GetKind() const { return _kind; }
    const KyrMathPoint2D& GetCenter() const { return _center; }
    const std::vector<KyrMathPoint2D>& GetVertices() const { return _points; }
    double GetRadius() const { return _a; }
    double GetMinorRadius() const { return _b; }
    const KyrMathVector2D& GetAxis() const { return _axis; }
    double GetStartAngle() const { return _start; }
    double GetSweep() const { return _sweep; }
    // A whole circle or ellipse, or a closed polyline.
    bool IsWhole() const;

    double GetLength() const;
    KyrMathPoint2D GetStart() const { return PointAt(0.0); }
    KyrMathPoint2D GetEnd() const { return PointAt(GetLength()); }
    // The point at an arc length from the start, clamped to the element.
    KyrMathPoint2D PointAt(double length) const;
    // The nearest point of the element (its foot) and its arc length from the start.
    KyrMathPoint2D Foot(const KyrMathPoint2D& point, double& length) const;
    double DistanceTo(const KyrMathPoint2D& point) const;
    // The distance to the support: the infinite line of a line, the whole circle or ellipse of an arc, the element
    // itself otherwise.
    double SupportDistanceTo(const KyrMathPoint2D& point) const;
    // The unit tangent at an arc length, in the element's sense (null for a point).
    KyrMathVector2D TangentAt(double length) const;
    // The element between two arc lengths: from the first to the second (reversed when the first is the greater,
    // a whole circle or ellipse running on counter-clockwise past its start).
    KyrGeoCurve2D Between(double first, double second) const;
    // The points of the element with the least and the greatest component along a direction.
    void Extremes(const KyrMathVector2D& direction, KyrMathPoint2D& least, KyrMathPoint2D& greatest) const;

private:
    KyrMathPoint2D EllipsePoint(double angle) const;
    double EllipseArc(double from, double to) const;
    double EllipseAngleAt(double length) const;

    Kind _kind = None;
    std::vector<KyrMathPoint2D> _points;  // point, line ends, polyline vertices
    KyrMathPoint2D _center;
    KyrMathVector2D _axis{1.0, 0.0};
    double _a = 0.0, _b = 0.0, _start = 0.0, _sweep = 0.0;
    bool _closed = false;
};
