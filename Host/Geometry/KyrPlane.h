// A plane surface of the geometric modeler: an origin and two directions, made unit and orthogonal at creation
// (the second loses its component along the first). Its surface parameters (u, v) are the coordinates along the
// two directions; a 3D point is given the parameters of its orthogonal projection.
#pragma once
#include "KyrGkxObject.h"
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrSurParam.h"

class KyrPlane : public KyrGkxObject {
    KyrDeclareClass;

public:
    KyrPlane(const KyrMathPoint& origin, const KyrMathVector& first, const KyrMathVector& second);

    void GetParam(const KyrMathPoint& point, KyrSurParam& param) const;
    KyrMathPoint EvalPoint(const KyrSurParam& param) const;
    const KyrMathPoint& GetOrigin() const { return _origin; }
    const KyrMathVector& GetFirstDirection() const { return _u; }
    const KyrMathVector& GetSecondDirection() const { return _v; }

private:
    KyrMathPoint _origin;
    KyrMathVector _u, _v;
};
