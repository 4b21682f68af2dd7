// Isolating a dimension from the geometry it was made from: it keeps its look as a free-standing dimension
// (creation type 5, no limiting elements, no generative links nor connectors, its position fixed at the middle
// point of its line). Mode 1 hands the work to the dimension's own isolation.
#pragma once
#include "KyrIAnnIsolate.h"

class KyrEDrwDimAnnIsolate : public KyrIAnnIsolate {
    KyrDeclareClass;

public:
    // Mode 0 isolates; mode 1 answers the dimension's KyrIIsolate with 0; other modes E_FAIL. E_UNEXPECTED with a
    // failed check when a part is missing. The early object's subscription is given back on every way out.
    HRESULT Isolate(int mode) override;
    // Not available for a dimension: a failed check, has 0.
    HRESULT HaveExternalConnector(int& has) override;

private:
    HRESULT IsolateOwn();
    HRESULT RemoveGenerativeLinks();
    HRESULT DeleteConnectors();
};
