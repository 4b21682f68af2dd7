// Geometry services of the annotation modeler.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnVersionServices.h"

class KyrAnnGeomToolBox {
public:
    // The 2D and 3D annotation geometry of an element under the configuration (null: the default one). E_FAIL,
    // geometries untouched, for an element that gives none; E_INVALIDARG for null.
    static HRESULT Get2DElem(KyrBaseUnknown* element, const KyrAnnConfiguration* configuration,
                             KyrAnn2DGeometry& geometry2D, KyrAnn3DGeometry& geometry3D);
};
