// Geometry services on views.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrMathPlane.h"

class KyrAnnGeomPrivateToolBox {
public:
    // The plane of the view; views of the stand-in lie in the XY plane. E_FAIL for no view.
    static HRESULT GetMathPlane(const KyrIAnn2DPresentationContext_var& view, KyrMathPlane& plane);
};
