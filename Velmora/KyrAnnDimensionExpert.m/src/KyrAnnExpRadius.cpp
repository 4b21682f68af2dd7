#include "KyrAnnExpRadius.h"

#include "KyrAnnCurveAnalysis.h"
#include "KyrAnnRadiusCurve.h"

KyrAnnExpRadius::KyrAnnExpRadius(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                 double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    _description.SetMode(5);
}

KyrAnnExpRadius::KyrAnnExpRadius(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                 const KyrMathPoint2D& point, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(5);
}

KyrAnnExpRadius::~KyrAnnExpRadius() = default;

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
    run.parameter = withParameter ? &_offset : nullptr;
    return KyrAnnRunCurveAnalysis<KyrAnnRadiusCurve>(run, _description);
}
