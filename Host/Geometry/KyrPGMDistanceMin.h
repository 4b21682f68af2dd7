// The minimum-distance operator from a point to a bounded p-curve: the nearest point of the curve within its
// limits (an end when the foot on the support lies beyond them), its parameter and the 3D distance. It runs when
// made.
#pragma once
#include "KyrCrvParam.h"

class KyrCartesianPoint;
class KyrGeoFactory;
class KyrPCurve;
class KyrSoftwareConfiguration;

class KyrPGMDistanceMin {
public:
    KyrPGMDistanceMin(const KyrCartesianPoint& point, const KyrPCurve& curve);
    KyrPGMDistanceMin(const KyrPGMDistanceMin&) = delete;
    KyrPGMDistanceMin& operator=(const KyrPGMDistanceMin&) = delete;

    double GetDistance() const { return _distance; }
    void GetParam(KyrCrvParam& param) const { param = _param; }
    void Release() { delete this; }

private:
    ~KyrPGMDistanceMin() = default;
    KyrCrvParam _param;
    double _distance = 0.0;
};

// Null when the point, the curve or the factory is missing, or the curve has no surface.
KyrPGMDistanceMin* KyrPGMCreateDistanceMin(KyrGeoFactory* factory, KyrSoftwareConfiguration* config,
                                           KyrCartesianPoint* point, KyrPCurve* curve, int skill);
