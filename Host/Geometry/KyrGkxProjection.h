// The projection operator of a 3D point onto a curve on a plane (a p-curve): the point is taken into the plane's
// parameters and its feet on the curve's support are the solutions (one on a line; on a circle the nearest and
// the farthest point), each with its curve parameter (not limited) and its distance from the point.
#pragma once
#include <vector>

#include "KyrCartesianPoint.h"
#include "KyrGeoFactory.h"
#include "KyrMathVector.h"
#include "KyrPCurve.h"
#include "KyrSoftwareConfiguration.h"

class KyrGkxProjectionPtCrv {
public:
    KyrGkxProjectionPtCrv(KyrCartesianPoint* point, KyrPCurve* curve) : _point(point), _curve(curve) {}
    // Computes the solutions (none for a null point or curve, or one not finite).
    void Run();
    int GetNumberOfSolutions() const { return static_cast<int>(_solutions.size()); }
    // The curve parameter and the distance of a solution, from 1.
    double GetParam(int solution) const { return _solutions[solution - 1].param; }
    double GetDistance(int solution) const { return _solutions[solution - 1].distance; }
    // Deletes the operator.
    void Release() { delete this; }

private:
    struct Solution {
        double param, distance;
    };
    KyrCartesianPoint* _point;
    KyrPCurve* _curve;
    std::vector<Solution> _solutions;
};

// A new operator (the caller releases it). The factory, configuration, direction and skill are kept for the
// host's signature; they select nothing here.
KyrGkxProjectionPtCrv* KyrGkxCreateProjection(KyrGeoFactory* factory, KyrSoftwareConfiguration* configuration,
                                              KyrCartesianPoint* point, KyrPCurve* curve,
                                              const KyrMathVector* direction, int skill);
