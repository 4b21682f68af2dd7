// A 2D line: an origin and a direction that is not normalised. Parameters are in direction units, so the
// point of parameter t is origin + t * direction; GetScale is the direction's length.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

class KyrMathLine2D {
  public:
    KyrMathLine2D() : _direction(1.0, 0.0) {}
    KyrMathLine2D(const KyrMathPoint2D& origin, const KyrMathVector2D& direction)
        : _origin(origin), _direction(direction) {}

    const KyrMathPoint2D& GetOrigin() const { return _origin; }
    const KyrMathVector2D& GetDirection() const { return _direction; }
    void SetOrigin(const KyrMathPoint2D& origin) { _origin = origin; }
    void SetDirection(const KyrMathVector2D& direction) { _direction = direction; }
    double GetScale() const { return _direction.Norm(); }

    KyrMathPoint2D GetPoint(double parameter) const { return _origin + _direction * parameter; }
    // The parameter of the foot of point on the line; 0 for a line without direction.
    double GetParam(const KyrMathPoint2D& point) const;
    // The foot of point on the line (the origin for a line without direction).
    KyrMathPoint2D Project(const KyrMathPoint2D& point) const { return GetPoint(GetParam(point)); }
    KyrMathPoint2D Project(const KyrMathPoint2D& point, double& parameter) const {
        parameter = GetParam(point);
        return GetPoint(parameter);
    }
    double DistanceTo(const KyrMathPoint2D& point) const { return point.DistanceTo(Project(point)); }

    // 1 when the lines cross, with the parameters of the crossing on this line and on other; 0 for parallel
    // or coincident lines, or a line without direction, the parameters left as they are.
    int Intersect(const KyrMathLine2D& other, double& parameter, double& otherParameter) const;
    int Intersect(const KyrMathLine2D& other, KyrMathPoint2D& point) const;

  private:
    KyrMathPoint2D _origin;
    KyrMathVector2D _direction;
};
