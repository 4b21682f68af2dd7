// A circular arc of the plane: its centre, its radius and its start and end angles (radians, counter-clockwise;
// a whole circle goes from 0 to 2 pi).
#pragma once
#include "KyrMathPoint2D.h"

class KyrMathCircleArc2D {
public:
    KyrMathCircleArc2D() = default;
    KyrMathCircleArc2D(const KyrMathPoint2D& center, double radius, double start, double end)
        : _center(center), _radius(radius), _start(start), _end(end) {}
    const KyrMathPoint2D& GetCenter() const { return _center; }
    double GetRadius() const { return _radius; }
    double GetStartAngle() const { return _start; }
    double GetEndAngle() const { return _end; }

private:
    KyrMathPoint2D _center;
    double _radius = 0.0;
    double _start = 0.0, _end = 0.0;
};
