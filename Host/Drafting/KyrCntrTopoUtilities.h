// Topology of drafting connectors.
#pragma once
#include "KyrIDrwConnector.h"
#include "KyrLists.h"

class KyrCntrTopoUtilities {
public:
    // The topology cells the connector points at, in order (its pointed geometry); E_FAIL for no connector or a
    // connector that cannot list them. The flag selects nothing here.
    static HRESULT GetTopology(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& cells, int flag);
};
