/*
 * Dimensions the diameter of one geometry of kind 3 by handing the expert's state to a shared
 * curve analysis, run with KyrAnnCircleDiameter on the expert's description.
 */
#include "KyrAnnExpDiameter.h"

#include "KyrAnnCircleDiameter.h"
#include "KyrAnnCurveAnalysis.h"

KyrAnnExpDiameter::KyrAnnExpDiameter(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                     double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                     const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    _description.SetMode(9);
}

KyrAnnExpDiameter::KyrAnnExpDiameter(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                     const KyrMathPoint2D& point, AnnPositioningMode mode,
                                     const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(9);
}

KyrAnnExpDiameter::~KyrAnnExpDiameter() = default;

HRESULT KyrAnnExpDiameter::GetPositioningData(double& offset, KyrDimPositioningDomain&) {
    // The domain argument is left untouched, so the caller keeps whatever value it passed in.
    offset = _offset;
    return S_OK;
}

HRESULT KyrAnnExpDiameter::CheckLocalRules() {
    return S_OK;
}

HRESULT KyrAnnExpDiameter::Compute2DPoints() {
    // Exactly one annotable is accepted, and its geometry must be of kind 3.
    if (_count != 1 || _geometries2D[0].GetGeometryType() != 3) return E_FAIL;
    // The values are matched by position, so their order must follow the fields of the structure.
    // The offset goes in by address, which lets the analysis update the member that
    // GetPositioningData returns.
    const KyrAnnCurveAnalysis run{
        _count,           _geometries2D,  _selectionPoints,    _associativities,    _configuration, _positioningPoint,
        _positioningMode, _measuringMode, _representationMode, _measuringDirection, &_offset};
    return KyrAnnRunCurveAnalysis<KyrAnnCircleDiameter>(run, _description);
}
