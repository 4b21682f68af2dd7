// Restricted sketcher services: a point made on a curve of a sketch.
#pragma once
#include <vector>

#include "IDMPoint2D.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrISketch.h"
#include "KyrISpecObject.h"
#include "KyrSpecObject.h"

class IDMCurve2D;

// A point of a sketch lying on a curve (class and late type "Point2D"): it keeps its sketch, curve, parameter
// and the ratio last set (-1 until set); as a 2D point it lies at its parameter on the curve.
class KyrSketchPointOnCurve : public KyrSpecObject, public KyrI2DPointOnCurve, public IDMPoint2D {
public:
    KyrSketchPointOnCurve(KyrBaseUnknown* sketch, KyrBaseUnknown* curve, double parameter);
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetCurve(KyrBaseUnknown_var& onCurve) override;
    HRESULT SetRatio(double value) override;
    HRESULT GetRatio(double& value) override;
    // The curve's point at the parameter; E_FAIL when the curve gives none.
    HRESULT GetCoordinates(KyrMathPoint2D& point) override;

    KyrBaseUnknown* sketch;  // not held: the sketch outlives its points
    KyrBaseUnknown_var curve;
    double parameter;
    double ratio = -1.0;
};

class KyrSkmRestrictedServices {
public:
    // A new point of the sketch on the curve at that parameter; null for a null sketch or curve. Each point made
    // is kept, in order, in the session's list.
    static KyrISpecObject_var CreatePointOnCurve(KyrISketch* sketch, IDMCurve2D* curve, double parameter);
    static std::vector<KyrSmartPtr<KyrSketchPointOnCurve>>& MadePoints();
};
