#include "KyrAnnGeomToolBox.h"

#include "KyrAnnAnnotable.h"
#include "KyrCntrTopoUtilities.h"

HRESULT KyrAnnGeomToolBox::Get2DElem(KyrBaseUnknown* parent, const KyrAnnConfiguration&, KyrAnn2DGeometry& geometry2D,
                                     KyrAnn3DGeometry& geometry3D, int) {
    geometry2D = KyrAnn2DGeometry();
    geometry3D = KyrAnn3DGeometry();
    KyrBaseUnknown_var element = parent;
    if (KyrIDrwConnector_var connector{parent}) {
        KyrListValKyrBaseUnknown_var cells;
        if (FAILED(KyrCntrTopoUtilities::GetTopology(connector.get(), cells, 0)) || cells.Size() == 0) return E_FAIL;
        element = cells[1];
    }
    return KyrAnnAnnotable::ScriptedGeometry(element.get(), geometry2D, geometry3D) ? S_OK : E_FAIL;
}
