#include "KyrAnn3D2DSelection.h"

HRESULT KyrAnn3D2DSelection::Get2DGeometry(KyrAnn2DGeometry& geometry, int index) const {
    if (index != 0 || _geometry2D.GetGeometryType() == 0) return E_FAIL;
    geometry = _geometry2D;
    return S_OK;
}

HRESULT KyrAnn3D2DSelection::Get3DWireframeGeometry(KyrAnn3DGeometry& geometry) const {
    if (_geometry3D.GetGeometryType() == 0) return E_FAIL;
    geometry = _geometry3D;
    return S_OK;
}
