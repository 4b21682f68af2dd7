#include "KyrAnnGeomPrivateToolBox.h"

HRESULT KyrAnnGeomPrivateToolBox::GetMathPlane(const KyrIAnn2DPresentationContext_var& view, KyrMathPlane& plane) {
    if (!view) return E_FAIL;
    plane = KyrMathPlane();
    return S_OK;
}
