// One run of a radius or diameter analyser for an expert of one selection: the analyser is made on the
// expert's geometry, given its positioning and measuring settings, computes the expert's points and
// associativities, and is released.
#pragma once
#include <optional>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnVersionServices.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

struct KyrAnnCurveAnalysis {
    int count;
    const KyrAnn2DGeometry* geometries;
    const std::optional<KyrMathPoint2D>* selectionPoints;
    KyrAnnAssociativity* associativities;
    const KyrAnnConfiguration& configuration;
    const std::optional<KyrMathPoint2D>& positioningPoint;
    int positioningMode;
    int measuringMode, representationMode;
    const double* direction;
    // The curve parameter in and out; null when the analyser is run without it.
    double* parameter;
};

// The analyser's status; the associativities and description are written by it.
template <class Analyser>
HRESULT KyrAnnRunCurveAnalysis(const KyrAnnCurveAnalysis& run, KyrAnnDescription& description) {
    const KyrMathPoint2D* points[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < run.count && i < 3; ++i)
        if (run.selectionPoints[i]) points[i] = &*run.selectionPoints[i];
    Analyser analyser(run.count, run.geometries, points, run.associativities, run.configuration);
    if (run.positioningPoint) analyser.SetPositioningPoint(*run.positioningPoint);
    if (run.parameter) {
        analyser.SetParameter(*run.parameter);
        analyser.SetPositioningMode(run.positioningMode);
    }
    analyser.SetMeasuringMode(run.measuringMode, run.representationMode,
                              KyrMathVector2D(run.direction[0], run.direction[1]));
    const HRESULT hr = analyser.Compute(run.count, run.associativities, description);
    if (run.parameter) analyser.GetParameter(*run.parameter);
    return hr;
}
