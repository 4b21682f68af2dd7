// The referenced geometry datum's 3D nature, as the host's modeler asks it: a datum, of wireframe kind, no shape
// and no solid.
#pragma once
#include "KyrIMf3DBehavior.h"

class KyrEAnnReferencedGeometryDatumMf3DBehavior : public KyrIMf3DBehavior {
    KyrDeclareClass;

public:
    HRESULT IsShape() override { return E_FAIL; }
    HRESULT IsDatum() override { return S_OK; }
    HRESULT IsWireframe() override { return S_OK; }
    HRESULT IsSolid() override { return E_FAIL; }
};
