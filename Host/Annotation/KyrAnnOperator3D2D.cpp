#include "KyrAnnOperator3D2D.h"

HRESULT KyrAnnOperator3D2D::View(KyrAnn3DGeometry& geometry) {
    if (!_parent.GetElement()) return E_FAIL;
    geometry.element = _parent.GetElement();
    return S_OK;
}

HRESULT KyrAnnOperator3D2D::Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected) {
    KyrAnn2DType kind = KyrAnn2DType(0);
    if (!KyrAnnAnnotable::Scripted2DType(geometry.element.get(), kind)) return E_FAIL;
    projected.SetGeometryType(kind);
    return S_OK;
}
