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
    offset = _offset;
    return S_OK;
}

HRESULT KyrAnnExpDiameter::CheckLocalRules() {
    return S_OK;
}

HRESULT KyrAnnExpDiameter::Compute2DPoints() {
    if (_count != 1 || _geometries2D[0].GetGeometryType() != 3) return E_FAIL;
    KyrAnnCurveAnalysis run;
    run.count = _count;
    run.geometries = _geometries2D;
    run.selectionPoints = _selectionPoints;
    run.associativities = _associativities;
    run.configuration = &_configuration;
    run.positioningPoint = &_positioningPoint;
    run.positioningMode = _positioningMode;
    run.measuringMode = _measuringMode;
    run.representationMode = _representationMode;
    run.direction = KyrMathVector2D(_measuringDirection[0], _measuringDirection[1]);
    run.parameter = &_offset;
    return KyrAnnRunCurveAnalysis<KyrAnnCircleDiameter>(run, _description);
}
