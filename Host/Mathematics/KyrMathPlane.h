// A 3D plane: an origin and two directions. The directions are made orthonormal (the second is the part of
// the given one perpendicular to the first), so plane coordinates are lengths. A point of the plane is
// origin + u * first + v * second; 2D points of a view are such (u, v).
#pragma once
#include "KyrMathDirection.h"
#include "KyrMathPoint.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

class KyrMathPlane {
  public:
    // The XY plane at the origin.
    KyrMathPlane();
    KyrMathPlane(const KyrMathPoint& origin, const KyrMathVector& first, const KyrMathVector& second);

    const KyrMathPoint& GetOrigin() const { return _origin; }
    const KyrMathDirection& GetFirstDirection() const { return _first; }
    const KyrMathDirection& GetSecondDirection() const { return _second; }
    KyrMathDirection GetNormal() const { return KyrMathDirection(_first.Cross(_second)); }
    void SetOrigin(const KyrMathPoint& origin) { _origin = origin; }
    void SetDirections(const KyrMathVector& first, const KyrMathVector& second);

    // Plane coordinates of a point (of its projection on the plane) and the point of plane coordinates.
    void GetParams(const KyrMathPoint& point, double& u, double& v) const;
    KyrMathPoint EvalPoint(double u, double v) const { return _origin + _first * u + _second * v; }
    KyrMathPoint Project(const KyrMathPoint& point) const;
    double DistanceTo(const KyrMathPoint& point) const { return (point - _origin).Dot(GetNormal()); }

    // 2D <-> 3D in the plane's coordinates; vectors are not moved by the origin.
    KyrMathPoint2D To2D(const KyrMathPoint& point) const;
    KyrMathVector2D To2D(const KyrMathVector& vector) const { return {vector.Dot(_first), vector.Dot(_second)}; }
    KyrMathPoint To3D(const KyrMathPoint2D& point) const { return EvalPoint(point.GetX(), point.GetY()); }
    KyrMathVector To3D(const KyrMathVector2D& vector) const { return _first * vector.GetX() + _second * vector.GetY(); }

  private:
    KyrMathPoint _origin;
    KyrMathDirection _first, _second;
};
