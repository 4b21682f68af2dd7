/*
 * Dimensions a circle that appears in the view as a straight line. Construction makes the edge
 * canonical, the 2D check accepts a single line, and the shared two-line construction then works
 * out the points from that line and its normal. Halving comes last, as it reworks the finished
 * description.
 */
#include "KyrAnnExpDimCircleOnEdge.h"

#include "KyrAnnTwoLines.h"

KyrAnnExpDimCircleOnEdge::KyrAnnExpDimCircleOnEdge(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                                   KyrAnnAnnotable** annotables, double offset,
                                                   KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                                   const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    Setup(type);
}

KyrAnnExpDimCircleOnEdge::KyrAnnExpDimCircleOnEdge(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                                   KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                                                   AnnPositioningMode mode, const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    Setup(type);
}

KyrAnnExpDimCircleOnEdge::~KyrAnnExpDimCircleOnEdge() = default;

// The type, and an edge of code 5 made canonical: the circle it carries.
void KyrAnnExpDimCircleOnEdge::Setup(KyrDrwDimType type) {
    _description.SetMode(type);
    // The type is set even without an annotable; Compute2DPoints repeats this test and fails
    // there.
    if (!_annotables[0]) return;
    KyrAnn3DType type3D{};
    KyrAnnEdgeType edge{};
    // A code counts only if its query succeeded, and either query giving 5 is enough.
    const bool type5 = SUCCEEDED(_annotables[0]->Get3DType(type3D)) && int(type3D) == 5;
    const bool edge5 = SUCCEEDED(_annotables[0]->GetEdgeType(edge)) && int(edge) == 5;
    if (type5 || edge5) _annotables[0]->Canonize();
}

HRESULT KyrAnnExpDimCircleOnEdge::CheckLocal2DRules() {
    if (_count != 1 || _geometries2D[0].GetGeometryType() != 2) return E_FAIL;
    const KyrAnnLine2D* line = _geometries2D[0].AsLine();
    // Zero and negative characteristics pass, and so does a geometry that yields no line object;
    // only a positive value is refused.
    return !line || line->GetCharacteristics() <= 0 ? S_OK : E_FAIL;
}

HRESULT KyrAnnExpDimCircleOnEdge::Compute2DPoints() {
    if (!_annotables[0]) return E_FAIL;
    if (_positioningMode != 0 && _positioningMode != 1) return E_FAIL;
    const int type = _description.GetMode();
    KyrAnnTwoLinesData data;
    data.type = type;
    if (FAILED(_geometries2D[0].GetNormal(type, data.startNormal))) return E_FAIL;
    // The structure points at the expert's own geometry and record instead of copying them, so the
    // expert must outlive the call.
    data.geometry = &_geometries2D[0];
    data.annotable = _annotables[0].get();
    data.pick = _selectionPoints[0];
    data.record = &_associativities[0];
    data.positioningPoint = _positioningPoint;
    return KyrAnnTwoLinesConstruct(
        data, {*this, _configuration, _description, _offset, _positioningDomain, _computedPositioningPoint});
}

HRESULT KyrAnnExpDimCircleOnEdge::ApplyGraphics() {
    // Acts on points already in the description, so it has to follow Compute2DPoints.
    if (_halfDimMode) KyrAnnTwoLinesHalve(_description);
    return S_OK;
}
