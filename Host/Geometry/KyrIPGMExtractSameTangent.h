// The extraction of the points of a p-curve whose tangent has a given 3D direction (taken in the curve's plane):
// a circle's two points where the tangent is parallel to the direction, those within the limits set; a line has
// none (its tangent is everywhere the same). The points are 3D cartesian points made in the factory; the caller
// removes them. Numbered from 1.
#pragma once
#include <vector>

#include "KyrCrvLimits.h"
#include "KyrMathVector.h"

class KyrCartesianPoint;
class KyrGeoFactory;
class KyrPCurve;
class KyrSoftwareConfiguration;

class KyrIPGMExtractSameTangent {
public:
    KyrIPGMExtractSameTangent(KyrGeoFactory* factory, KyrPCurve* curve, const KyrMathVector& direction);
    KyrIPGMExtractSameTangent(const KyrIPGMExtractSameTangent&) = delete;
    KyrIPGMExtractSameTangent& operator=(const KyrIPGMExtractSameTangent&) = delete;

    // The part of the curve searched (the curve's limits until set).
    void SetLimits(const KyrCrvLimits& limits) { _limits = limits; }
    void Run();
    int GetNumberOfPoints() const { return static_cast<int>(_points.size()); }
    // The point at a position from 1, null outside.
    KyrCartesianPoint* GetPoint(int position) const;
    void Release() { delete this; }

private:
    ~KyrIPGMExtractSameTangent() = default;
    KyrGeoFactory* _factory;
    KyrPCurve* _curve;
    KyrMathVector _direction;
    KyrCrvLimits _limits;
    std::vector<KyrCartesianPoint*> _points;
};

// The extraction on the curve for the direction; null for a missing factory or curve or a null direction. The
// configuration and the level are accepted as given.
KyrIPGMExtractSameTangent* KyrPGMDynCreateExtractSameTangent(KyrGeoFactory* factory, KyrSoftwareConfiguration* config,
                                                             KyrPCurve* curve, const KyrMathVector& direction,
                                                             int level);
