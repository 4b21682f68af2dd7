// The distance and length expert with its geometry and modes given, its steps callable one by one.
#pragma once
#include <memory>

#include "KyrAnnExpDistance.h"
#include "KyrAnnOperator3D2D.h"

class DistanceProbe : public KyrAnnExpDistance {
public:
    using KyrAnnExpDistance::KyrAnnExpDistance;
    void SetGeometry(int i, const KyrAnn2DGeometry& geometry) { _geometries2D[i] = geometry; }
    void SetMode(int mode, double dx = 0.0, double dy = 0.0) {
        _measuringMode = mode;
        _measuringDirection[0] = dx;
        _measuringDirection[1] = dy;
    }
    HRESULT Points() { return Compute2DPoints(); }
    HRESULT Generate() { return Generate2D(); }
    const KyrAnn2DGeometry& Geometry(int i) const { return _geometries2D[i]; }
    HRESULT Rules2D() { return CheckLocal2DRules(); }
    const KyrAnnDescription& Description() const { return _description; }
    int Code(int i) const { return _associativities[i].GetInt(2); }
    const KyrMathPoint2D& Positioning() const { return _computedPositioningPoint; }
    // The 3D steps.
    HRESULT Rules() { return CheckLocalRules(); }
    HRESULT Generate3DStep() { return Generate3D(); }
    // Gives selection i its 3D-to-2D operator in the working plane.
    void MakeOperator(int i) {
        _operators[i] = std::make_unique<KyrAnnOperator3D2D>(_workingPlane, *_annotables[i], _configuration);
    }
    KyrAnnOperator3D2D* Operator(int i) const { return _operators[i].get(); }
    const KyrAnn3DGeometry& Geometry3D(int i) const { return _geometries3D[i]; }
    KyrAnnAnnotable* Annotable(int i) const { return _annotables[i].get(); }
    void SetCode(int i, int code) { _associativities[i].SetInt(2, code); }
};
