// The mathematics of a dimensional constraint as the constraint modeler computes it: five 3D points M1 to M5
// (M1, M2, M3 a first group, M3 the centre of a circle or the vertex of an angle; M4, M5 the measured pair)
// and the measure normal N. Default-constructed: all at the origin, N null.
#pragma once
#include "KyrMathPoint.h"
#include "KyrMathVector.h"

class KyrDimMath {
public:
    // Points 1 to 5; another index reads the origin and writes nothing.
    KyrMathPoint GetPoint(int index) const { return index >= 1 && index <= 5 ? _points[index - 1] : KyrMathPoint(); }
    void SetPoint(int index, const KyrMathPoint& point) {
        if (index >= 1 && index <= 5) _points[index - 1] = point;
    }
    const KyrMathVector& GetNormal() const { return _normal; }
    void SetNormal(const KyrMathVector& normal) { _normal = normal; }

private:
    KyrMathPoint _points[5];
    KyrMathVector _normal;
};
