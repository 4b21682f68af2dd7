/*
 * Keeps copies of the geometries, associativities and given points one case starts from, with
 * positioning and measuring settings added later through the setters.
 */
#include "KyrAnnCase.h"

#include "KyrInternalCheck.h"

KyrCheckSource("KyrAnnDimensionExpert.m/src/KyrAnnCase.cpp");

KyrAnnCase::KyrAnnCase(const int& count, const KyrAnn2DGeometry* geometries, const KyrMathPoint2D* const* points,
                       const KyrAnnAssociativity* associativities, const KyrAnnConfiguration& configuration)
    : _configuration(configuration) {
    // A refused argument leaves the lists unfilled, as a constructor returns no status.
    if (!KyrCheckBool(count >= 1 && geometries && points && associativities, "analyser arguments")) return;
    _count = count;
    _geometries.assign(geometries, geometries + count);
    _associativities.assign(associativities, associativities + count);
    // Null points are skipped, so indices close up: {null, p} puts p at index 0, not 1.
    for (int i = 0; i < count; ++i)
        if (points[i]) _givenPoints.push_back(*points[i]);
}

KyrAnnCase::~KyrAnnCase() = default;

void KyrAnnCase::SetPositioningPoint(const KyrMathPoint2D& point) {
    _positioningPoint = point;
}

void KyrAnnCase::SetMeasuringMode(int measuringMode, int representationMode, const KyrMathVector2D& direction) {
    _measuringMode = measuringMode;
    _representationMode = representationMode;
    if (measuringMode == 4) _measuringDirection = direction;
}

double KyrAnnCase::Tolerance(int kind) const {
    return _configuration.GetTolerance(kind);
}

HRESULT KyrAnnCase::CopyAssociativities(int n, KyrAnnAssociativity* associativities) const {
    // A request beyond the stored count fails before anything is written to the caller's array,
    // which must hold n entries.
    if (!associativities || int(_associativities.size()) < n) return E_FAIL;
    for (int i = 0; i < n; ++i) associativities[i] = _associativities[i];
    return S_OK;
}
