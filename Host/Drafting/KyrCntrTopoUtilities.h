// Topology of drafting connectors.
#pragma once
#include "KyrIDrwConnector.h"
#include "KyrLists.h"

class CntrFactTopoSpecZeo;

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
    // Points the connector at the topology's cell of its body instead of what it pointed at, keeping its record:
    // S_OK; E_INVALIDARG for a null connector or a topology without cell; E_FAIL for a connector the host cannot
    // reroute (not a host connector), which is left as it was. Each rerouting is journalled for the session.
    static HRESULT RerouteTargetedGeomOnCntr(KyrIDrwConnector* connector, const CntrFactTopoSpecZeo& topology);
    static int Reroutes();
};
