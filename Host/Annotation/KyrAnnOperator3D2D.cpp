#include "KyrAnnOperator3D2D.h"

#include "KyrAnn3DElement.h"
#include "KyrAnnSelection.h"

HRESULT KyrAnnOperator3D2D::View(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity,
                                 KyrBaseUnknown_var& cell) {
    KyrAnn3DGeometry seen;
    if (_updated)
        seen = *_updated;
    else if (FAILED(_annotable.Get3DWFGeometry(seen)))
        return E_FAIL;
    seen.RaiseIfMade();
    int cellIndex = 1;
    const KyrAnn3DElement* element = KyrAnn3DElement::Find(_annotable.GetElement());
    if (element) cellIndex = element->cellIndex;
    if (element && !_updated) {
        KyrMathPoint2D pick;
        const auto* selection = dynamic_cast<const KyrAnnSelection*>(&_annotable);
        const bool picked = selection && SUCCEEDED(selection->GetPoint(pick));
        seen = element->Seen(_plane, picked ? &pick : nullptr);
    }
    geometry = seen;
    associativity.SetInt(6, cellIndex);
    associativity.SetReal(1, _configuration.GetVersion());
    cell = _annotable.GetElement();
    return S_OK;
}

HRESULT KyrAnnOperator3D2D::Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected) const {
    return geometry.ProjectOnPlane(_plane, projected);
}

HRESULT KyrAnnOperator3D2D::UpdateGeom3D(const KyrAnn3DGeometry& geometry) {
    if (geometry.GetGeometryType() == 0) return E_FAIL;
    _updated = geometry;
    return S_OK;
}
