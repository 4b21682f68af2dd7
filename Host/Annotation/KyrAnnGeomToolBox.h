// Geometry of annotation parents.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnVersionServices.h"
#include "KyrSmartPtr.h"

class KyrAnnGeomToolBox {
public:
    // The 2D geometry of a parent in its view and its 3D geometry: a connector's are those of the first cell it
    // points at. E_FAIL, both outputs of kind 0, when the parent has none (nothing scripted, no cell).
    static HRESULT Get2DElem(KyrBaseUnknown* parent, const KyrAnnConfiguration& configuration,
                             KyrAnn2DGeometry& geometry2D, KyrAnn3DGeometry& geometry3D, int flag);
};
