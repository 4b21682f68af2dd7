/*
 * Resolves an annotable, once at construction, to the face of revolution it stands for, the pick
 * and any recorded generator; the other methods only read that result. A null _face is the shared
 * sign that the element is of another kind, and each method tests it before use. Extract then
 * combines the view of the face with the pick or the record.
 */
#include "KyrAnnWCyl.h"

#include <cmath>

#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"

KyrAnnWRevolution::KyrAnnWRevolution(int surfaceType, const KyrMathPlane& plane, const KyrAnnAnnotable& annotable,
                                     const KyrMathPoint2D* pick)
    : _plane(plane) {
    // An explicit pick wins: the selection is asked for its own point only when none is passed,
    // and a failing GetPoint leaves the object without a pick.
    KyrMathPoint2D own;
    const auto* selection = dynamic_cast<const KyrAnnSelection*>(&annotable);
    if (pick) {
        _pick = *pick;
        _hasPick = true;
    } else if (selection && SUCCEEDED(selection->GetPoint(own))) {
        _pick = own;
        _hasPick = true;
    }
    // A parent's stored record (one computed under an annotation data version, real 1) names its generator.
    KyrAnnAssociativity record;
    annotable.GetAssociativity(record);
    if (dynamic_cast<const KyrAnnParent*>(&annotable) && record.GetReal(1) > 0.0) {
        _hasRecord = true;
        _recorded = record.GetInt(1);
    }
    // _face points at the element that Find returns and is not owned here.
    const KyrAnn3DElement* element = KyrAnn3DElement::Find(annotable.GetElement());
    if (element && element->type3D == 11 && element->surfaceType == surfaceType) _face = element;
}

HRESULT KyrAnnWRevolution::GetAxisLine(KyrAnnLine& axis) const {
    if (!_face) return E_FAIL;
    axis = KyrAnnLine(_face->axisOrigin, _face->axisOrigin + _face->axisDirection * _face->height);
    return S_OK;
}

double KyrAnnWRevolution::GetRadius() const {
    return _face ? _face->radius : 0.0;
}

HRESULT KyrAnnWRevolution::GetRightEdge(KyrAnn3DGeometry& edge) const {
    return _face ? _face->GetGenerator(_plane, 1, edge) : E_FAIL;
}

HRESULT KyrAnnWRevolution::GetLeftEdge(KyrAnn3DGeometry& edge) const {
    return _face ? _face->GetGenerator(_plane, 0, edge) : E_FAIL;
}

HRESULT KyrAnnWRevolution::Extract(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity) const {
    if (!_face) return E_FAIL;
    const KyrMathPoint2D* pick = _hasPick ? &_pick : nullptr;
    // Work on locals, so that both outputs change only once nothing can fail any more.
    int part = _face->SeenPart(_plane, pick);
    KyrAnn3DGeometry seen = _face->Seen(_plane, pick);
    // Without pick a record seen from the side keeps its word: the generator it names (0 or 1), or for any other
    // word (2 both generators) the right one seen.
    if (!pick && _hasRecord && (part == 0 || part == 1)) {
        // A recorded 2 changes only the word: the result is the right generator's geometry with
        // word 1 equal to 2. A recorded 0 or 1 replaces geometry and word together, and only if
        // that generator can be built.
        if (_recorded != 0 && _recorded != 1) part = _recorded;
        else if (SUCCEEDED(_face->GetGenerator(_plane, _recorded, seen))) part = _recorded;
    }
    geometry = seen;
    associativity.SetInt(1, part);
    associativity.SetInt(6, _face->cellIndex);
    return S_OK;
}

HRESULT KyrAnnWCone::GetHalfAngle(double& angle) const {
    // Equal radii are refused here as in GetApex, where their difference is the divisor.
    if (!_face || _face->height <= 0.0 || _face->radius == _face->TopRadius()) return E_FAIL;
    angle = std::atan(std::fabs(_face->radius - _face->TopRadius()) / _face->height);
    return S_OK;
}

HRESULT KyrAnnWCone::GetApex(KyrMathPoint& apex) const {
    if (!_face || _face->height <= 0.0 || _face->radius == _face->TopRadius()) return E_FAIL;
    // The radius falls linearly along the axis: zero at the apex.
    const double along = _face->height * _face->radius / (_face->radius - _face->TopRadius());
    // With height 10, base radius 6 and top radius 2, along is 10 * 6 / 4 = 15, beyond the top.
    // With radii 2 and 6 it is -5, behind the base.
    apex = _face->axisOrigin + _face->axisDirection * along;
    return S_OK;
}
