/*
 * Dimensions the radius of one curve by handing the expert's state to a shared curve analysis,
 * which fills the description. Compute2DPoints checks the input and calls AnalyseRadius, which
 * derived experts can also call directly with their own checks.
 */
#include "KyrAnnExpRadius.h"

#include "KyrAnnCurveAnalysis.h"
#include "KyrAnnRadiusCurve.h"

KyrAnnExpRadius::KyrAnnExpRadius(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                                 KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    // Type 5 makes the inherited ComputeValue report the circle's radius where it agrees with the
    // line's length.
    _description.SetMode(5);
}

KyrAnnExpRadius::KyrAnnExpRadius(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                 const KyrMathPoint2D& point, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(5);
}

KyrAnnExpRadius::~KyrAnnExpRadius() = default;

// The domain is left as the caller passed it; only the offset is answered.
HRESULT KyrAnnExpRadius::GetPositioningData(double& offset, KyrDimPositioningDomain&) {
    offset = _offset;
    return S_OK;
}

HRESULT KyrAnnExpRadius::CheckLocalRules() {
    return S_OK;
}

HRESULT KyrAnnExpRadius::Compute2DPoints() {
    const int kind = _geometries2D[0].GetGeometryType();
    if (_count != 1 || (kind != 3 && kind != 4 && kind != 5)) return E_FAIL;
    return AnalyseRadius(true);
}

HRESULT KyrAnnExpRadius::AnalyseRadius(bool withParameter) {
    // The fields are filled by position, so their order must follow the structure's declaration.
    // The last one hands over the address of _offset, or null when the caller wants the offset
    // kept out of the analysis.
    const KyrAnnCurveAnalysis run{_count,
                                  _geometries2D,
                                  _selectionPoints,
                                  _associativities,
                                  _configuration,
                                  _positioningPoint,
                                  _positioningMode,
                                  _measuringMode,
                                  _representationMode,
                                  _measuringDirection,
                                  withParameter ? &_offset : nullptr};
    return KyrAnnRunCurveAnalysis<KyrAnnRadiusCurve>(run, _description);
}
