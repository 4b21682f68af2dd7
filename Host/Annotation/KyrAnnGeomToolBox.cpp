#include "KyrAnnGeomToolBox.h"

#include "KyrAnnAnnotable.h"

HRESULT KyrAnnGeomToolBox::Get2DElem(KyrBaseUnknown* element, const KyrAnnConfiguration&, KyrAnn2DGeometry& geometry2D,
                                     KyrAnn3DGeometry& geometry3D, int) {
    geometry2D = KyrAnn2DGeometry();
    geometry3D = KyrAnn3DGeometry();
    if (!element) return E_INVALIDARG;
    if (!KyrAnnAnnotable::ScriptedGeometry(element, geometry2D, geometry3D)) return E_FAIL;
    return geometry2D.GetGeometryType() == 0 && geometry3D.GetGeometryType() == 0 ? E_FAIL : S_OK;
}
