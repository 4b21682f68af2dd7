#include "KyrAnnOperator3D2D.h"

#include "KyrAnn3DElement.h"

HRESULT KyrAnnOperator3D2D::View(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity,
                                 KyrBaseUnknown_var& cell) {
    KyrAnn3DGeometry seen;
    if (FAILED(_parent.Get3DGeometry(seen))) return E_FAIL;
    seen.RaiseIfMade();
    int cellIndex = 1;
    if (const KyrAnn3DElement* element = KyrAnn3DElement::Find(_parent.GetElement())) {
        seen = element->Seen(_plane, nullptr);
        cellIndex = element->cellIndex;
    }
    geometry = seen;
    associativity.SetInt(6, cellIndex);
    associativity.SetReal(1, _parent.GetConfiguration().GetVersion());
    cell = _parent.GetElement();
    return S_OK;
}

HRESULT KyrAnnOperator3D2D::Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected) const {
    return geometry.ProjectOnPlane(_plane, projected);
}
