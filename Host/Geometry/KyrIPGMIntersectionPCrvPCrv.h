// The intersection operator of two bounded p-curves of one plane (lines and circles). It runs once when made,
// with the container's resolution as tolerance, and again at each Run. Its points are ordered by their
// parameter on the first curve and numbered from 1; each has both parameters and a tangency flag (the curves
// touch there: the discriminant lies within the tangency tolerance). Points whose parameters lie outside either
// curve's limits by more than the tolerance are not points of the intersection. Coincident supports (collinear
// lines, co-circular arcs) give no point and an overlap code of 1.
#pragma once
#include <vector>

#include "KyrCrvParam.h"
#include "KyrSurParam.h"

class KyrGeoFactory;
class KyrPCurve;
class KyrSoftwareConfiguration;

class KyrIPGMIntersectionPCrvPCrv {
public:
    KyrIPGMIntersectionPCrvPCrv(KyrPCurve* first, KyrPCurve* second, double tolerance);
    KyrIPGMIntersectionPCrvPCrv(const KyrIPGMIntersectionPCrvPCrv&) = delete;
    KyrIPGMIntersectionPCrvPCrv& operator=(const KyrIPGMIntersectionPCrvPCrv&) = delete;

    // The distance within which a point still lies on a bounded curve beyond its limits.
    void SetTolerance(double tolerance) { _tolerance = tolerance; }
    // The distance within which two curves count as touching rather than crossing.
    void SetTangencyTolerance(double tolerance) { _tangency = tolerance; }
    void Run();

    int GetNumberOfPoints() const { return static_cast<int>(_points.size()); }
    // Position from 1; out of range leaves the outputs alone.
    void GetParamOnFirst(int position, KyrCrvParam& param) const;
    void GetParamOnSecond(int position, KyrCrvParam& param) const;
    void GetPoint(int position, KyrSurParam& point) const;
    int IsTangent(int position) const;
    int GetOverlapCode() const { return _overlap; }

    void Release() { delete this; }

private:
    ~KyrIPGMIntersectionPCrvPCrv() = default;
    struct Point {
        double first, second;
        double u, v;
        int tangent;
    };
    void Add(double u, double v, int tangent);

    KyrPCurve* _first;
    KyrPCurve* _second;
    double _tolerance, _tangency;
    std::vector<Point> _points;
    int _overlap = 0;
};

// The operator of the two curves, or null when a curve or the factory is missing or the curves lie on different
// surfaces. The configuration and the skill are accepted as given.
KyrIPGMIntersectionPCrvPCrv* KyrPGMCreateIntersection(KyrGeoFactory* factory, KyrSoftwareConfiguration* config,
                                                      KyrPCurve* first, KyrPCurve* second, int skill);
KyrIPGMIntersectionPCrvPCrv* KyrGkxCreateIntersection(KyrGeoFactory* factory, KyrSoftwareConfiguration* config,
                                                      KyrPCurve* first, KyrPCurve* second, int skill);
