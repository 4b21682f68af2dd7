#include "KyrAnnWCyl.h"

KyrAnnWCyl::KyrAnnWCyl(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable, const KyrMathPoint2D* pick)
    : _plane(plane), _hasPick(pick != nullptr) {
    if (pick) _pick = *pick;
    const KyrAnn3DElement* element = KyrAnn3DElement::Find(annotable.GetElement());
    if (element && element->type3D == 11 && element->surfaceType == 2) _face = element;
}

HRESULT KyrAnnWCyl::GetAxisLine(KyrAnnLine& axis) const {
    if (!_face) return E_FAIL;
    axis = KyrAnnLine(_face->axisOrigin, _face->axisOrigin + _face->axisDirection * _face->height);
    return S_OK;
}

double KyrAnnWCyl::GetRadius() const {
    return _face ? _face->radius : 0.0;
}

HRESULT KyrAnnWCyl::GetRightEdge(KyrAnn3DGeometry& edge) const {
    return _face ? _face->GetGenerator(_plane, 1, edge) : E_FAIL;
}

HRESULT KyrAnnWCyl::GetLeftEdge(KyrAnn3DGeometry& edge) const {
    return _face ? _face->GetGenerator(_plane, 0, edge) : E_FAIL;
}

HRESULT KyrAnnWCyl::Extract(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity) const {
    if (!_face) return E_FAIL;
    const KyrMathPoint2D* pick = _hasPick ? &_pick : nullptr;
    geometry = _face->Seen(_plane, pick);
    associativity.SetInt(1, _face->SeenPart(_plane, pick));
    associativity.SetInt(6, _face->cellIndex);
    return S_OK;
}
