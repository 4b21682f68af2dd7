// Services on drafting connectors.
#pragma once
#include "KyrIDrwConnector.h"

class KyrCntrUtilities {
public:
    // The connector's type: 3 is a connector on 3D geometry seen in the view (generated view geometry); every
    // other type stands on 2D geometry. E_INVALIDARG with 0 for a null connector; a failing connector's status
    // with 0.
    static HRESULT GetCntrType(KyrIDrwConnector* connector, int& type);
    // S_OK when the connector stands on furtive geometry, S_FALSE when not, E_INVALIDARG for null.
    static HRESULT IsOnFurtiveGeom(KyrIDrwConnector* connector);
    // The section data of a connector standing on a section's cut; null when it has none or for null.
    static KyrBaseUnknown_var GetSectionData(KyrIDrwConnector* connector);
};
