// Topology of drafting connectors.
#pragma once
#include "KyrIDrwConnector.h"
#include "KyrLists.h"

class KyrCntrTopoUtilities {
public:
    // The topology cells the connector points at, in order (its pointed geometry); E_FAIL for no connector or a
    // connector that cannot list them. The flag selects nothing here.
    static HRESULT GetTopology(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& cells, int flag);
    // The body of the connector's cells: S_OK with the one the host connector was given; E_FAIL, null, without.
    static HRESULT GetBodyFromConnector(KyrIDrwConnector* connector, KyrBaseUnknown_var& body);
    // The faces of the element: a connector's topology cells (GetTopology), which callers sort by kind.
    static HRESULT GetFacesFromElem(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& faces);
    // Appends the connector's topology cells that are not faces (its edges and vertices); E_FAIL as GetTopology.
    static HRESULT GetCellsFromConnector(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& cells);
};
