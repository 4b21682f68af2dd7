#include "KyrAnnGeomToolBox.h"

#include "KyrDrwConnector.h"

HRESULT KyrAnnGeomToolBox::Get2DElem(KyrBaseUnknown* element, const KyrAnnConfiguration*, KyrAnn2DGeometry& geometry2D,
                                     KyrAnn3DGeometry& geometry3D) {
    if (!element) return E_INVALIDARG;
    auto* connector = dynamic_cast<KyrDrwConnector*>(element->GetImpl());
    if (!connector) return E_FAIL;
    if (connector->Get2DGeometry().GetGeometryType() == 0 && connector->Get3DGeometry().GetGeometryType() == 0)
        return E_FAIL;
    geometry2D = connector->Get2DGeometry();
    geometry3D = connector->Get3DGeometry();
    return S_OK;
}
