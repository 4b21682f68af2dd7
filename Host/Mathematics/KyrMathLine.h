// A 3D line: an origin and a direction that is not normalised; the point of parameter t is origin + t * direction.
#pragma once
#include "KyrMathPoint.h"
#include "KyrMathVector.h"

class KyrMathLine {
public:
    KyrMathLine() : _direction(1.0, 0.0, 0.0) {}
    KyrMathLine(const KyrMathPoint& origin, const KyrMathVector& direction) : _origin(origin), _direction(direction) {}
    const KyrMathPoint& GetOrigin() const { return _origin; }
    const KyrMathVector& GetDirection() const { return _direction; }
    KyrMathPoint GetPoint(double parameter) const { return _origin + _direction * parameter; }
    // 1 when the lines meet within the tolerance at parameters within the bounds of each line; 0 otherwise,
    // parallel lines and lines without direction included.
    int Intersect(const KyrMathLine& other, double low, double high, double otherLow, double otherHigh,
                  double tolerance) const;

private:
    KyrMathPoint _origin;
    KyrMathVector _direction;
};
