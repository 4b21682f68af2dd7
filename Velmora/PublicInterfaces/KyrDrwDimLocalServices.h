// Static services of the dimension feature on its links: the association of a dimension with its geometry
// connection.
#pragma once
#include "KyrSmartPtr.h"

class KyrIAnnGeometryConnection;

class KyrDrwDimLocalServices {
public:
    // Stores the connection in the dimension's constraint link, makes the dimension depend on it for drafting
    // updates and, for a connection that is a dimensional data set, gives its fatherless applicative connectors a
    // father: the set for those of the dimension's container, the dimension for the others. S_OK; E_UNEXPECTED
    // after a failed internal check; E_FAIL when a connector did not end under the dimension.
    static HRESULT AssociateDimToGeometryConnection(KyrBaseUnknown* dimension, KyrIAnnGeometryConnection* connection);
};
