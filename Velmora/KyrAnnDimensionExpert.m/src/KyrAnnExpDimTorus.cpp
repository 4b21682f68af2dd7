/*
 * Dimensions the radius or diameter of a torus seen from the side, using one of its equator
 * circles, which appears as a line in the view. CheckLocalRules admits the face,
 * DispatchOperator3D2D builds the operator that Generate3D needs to obtain the circle and its
 * record, and CheckLocal2DRules verifies the projected line. Compute2DPoints then passes that line
 * to the shared two-line construction. The steps depend on each other in that order through
 * _operators[0], _geometries3D[0], _geometries2D[0] and _associativities[0].
 */
#include "KyrAnnExpDimTorus.h"

#include "KyrAnnExpertAnnotables.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrAnnTwoLines.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDimTorus");

namespace {
// The equator a record names: word 4 of 1 (R - r), 2 (R) or 3 (R + r).
bool NamesEquator(const KyrAnnAssociativity& record) {
    // With R = 20 and r = 5, the words 1, 2 and 3 name circles of radius 15, 20 and 25. Any other
    // word, 0 included, names none.
    const int word = record.GetInt(4);
    return word >= 1 && word <= 3;
}
}  // namespace

KyrAnnExpDimTorus::KyrAnnExpDimTorus(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                     KyrAnnAnnotable** annotables, double offset, KyrDimPositioningDomain domain,
                                     AnnPositioningMode mode, const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    Setup(type);
}

KyrAnnExpDimTorus::KyrAnnExpDimTorus(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                     KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                                     AnnPositioningMode mode, const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    Setup(type);
}

KyrAnnExpDimTorus::~KyrAnnExpDimTorus() = default;

// Only a torus radius or diameter of one selection takes its type; anything else keeps the placeholder.
void KyrAnnExpDimTorus::Setup(KyrDrwDimType type) {
    if (KyrCheckBool((type == 24 || type == 25) && _count == 1, "")) _description.SetMode(type);
}

// Two kinds of refusal are kept apart: E_UNEXPECTED when a condition checked through KyrCheckBool
// or KyrCheckPointer does not hold, and E_FAIL when a proper torus face is turned the wrong way or
// has a cutting profile.
HRESULT KyrAnnExpDimTorus::CheckLocalRules() {
    if (!KyrCheckBool(_count == 1, "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(_annotables[0].get(), "")) return E_UNEXPECTED;
    const KyrAnnAnnotable& face = *_annotables[0];
    KyrAnnSurfType surface{};
    if (!KyrCheckBool(SUCCEEDED(face.GetSurfType(surface)) && int(surface) == 5, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(KyrAnnExpertType(face) == 1, "")) return E_UNEXPECTED;
    // Seen from the side in its own view.
    int orientation = 3;
    // As the result is not tested, orientation starts at 3, and a call that writes nothing leads
    // to a refusal.
    face.GetOrientation(KyrAnnExpertViewPlane(face), orientation);
    if (orientation != 1) return E_FAIL;
    KyrISpecObject_var profile;
    // Success is the refusal here: a face that can deliver a cutting profile is not dimensioned
    // this way.
    if (SUCCEEDED(face.GetCuttingProfile(profile, 0))) return E_FAIL;
    // A KyrAnnParent already has a record, so its equator can be checked now. For other annotables
    // that waits until Generate3D has filled one.
    if (dynamic_cast<const KyrAnnParent*>(&face)) {
        KyrAnnAssociativity record;
        face.GetAssociativity(record);
        if (!KyrCheckBool(NamesEquator(record), "")) return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT KyrAnnExpDimTorus::DispatchOperator3D2D() {
    if (!KyrCheckPointer(_annotables[0].get(), "")) return E_UNEXPECTED;
    // The old operator goes first and the second info is set before the new one is built, so the
    // operator is created from the annotable in its final state. Unlike the cylinder's dispatch, a
    // repeated call rebuilds it.
    _operators[0].reset();
    if (auto* selection = dynamic_cast<KyrAnnSelection*>(_annotables[0].get())) selection->SetSecondInfo(1);
    _operators[0] = KyrAnnExpertOperator(KyrAnnExpertPlaneOf(_workingPlane, *_annotables[0]), *_annotables[0],
                                         _configuration);
    return S_OK;
}

HRESULT KyrAnnExpDimTorus::Generate3D() {
    if (!KyrCheckPointer(_annotables[0].get(), "") || !KyrCheckPointer(_operators[0].get(), "")) return E_UNEXPECTED;
    KyrBaseUnknown_var cell;
    _operators[0]->View(_geometries3D[0], _associativities[0], cell);
    // The circle is fetched only to check the result; the later steps work on _geometries3D[0].
    const std::unique_ptr<KyrAnnCircle3D> circle = _geometries3D[0].AsCircle(1);
    if (!KyrCheckPointer(circle.get(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(circle->IsValid(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(NamesEquator(_associativities[0]), "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrAnnExpDimTorus::CheckLocal2DRules() {
    const KyrAnnLine2D* line = _geometries2D[0].AsLine();
    if (!KyrCheckBool(_geometries2D[0].GetGeometryType() == 2 && line, "")) return E_UNEXPECTED;
    // Characteristics of 0 are required, so a line infinite both ways, which has 2, is refused.
    if (!KyrCheckBool(line->GetCharacteristics() == 0, "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrAnnExpDimTorus::Compute2DPoints() {
    if (!KyrCheckPointer(_annotables[0].get(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(_measuringMode != 5, "")) return E_UNEXPECTED;
    const int type = _description.GetMode();
    KyrAnnTwoLinesData data;
    data.type = type;
    // The extension line direction comes from the projected line itself, not from the measuring
    // mode as in the tangent dimension.
    if (FAILED(_geometries2D[0].GetNormal(type, data.startNormal))) return E_FAIL;
    data.geometry = &_geometries2D[0];
    data.annotable = _annotables[0].get();
    data.pick = _selectionPoints[0];
    data.record = &_associativities[0];
    data.positioningPoint = _positioningPoint;
    return KyrAnnTwoLinesConstruct(
        data, {*this, _configuration, _description, _offset, _positioningDomain, _computedPositioningPoint});
}

HRESULT KyrAnnExpDimTorus::ApplyGraphics() {
    if (!_halfDimMode) return S_OK;
    // Only mode 25 can be halved. Mode 24, or a mode that Setup left alone, ends in E_UNEXPECTED
    // when _halfDimMode is set.
    if (!KyrCheckBool(_description.GetMode() == 25, "")) return E_UNEXPECTED;
    KyrAnnTwoLinesHalve(_description);
    return S_OK;
}
