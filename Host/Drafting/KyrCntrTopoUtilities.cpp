#include "KyrCntrTopoUtilities.h"

#include "KyrFace.h"

#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwConnector.h"
#include "KyrHostSession.h"
#include "KyrError.h"
#include "KyrIConnector.h"

HRESULT KyrCntrTopoUtilities::GetTopology(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& cells, int) {
    cells = KyrListValKyrBaseUnknown_var();
    KyrIConnector_var feature(connector);
    if (!feature) return E_FAIL;
    KyrListValKyrBaseUnknown_var pointed;
    if (FAILED(KyrGuarded([&] { feature->GetPointedElements("KyrGeometry", pointed, 0); }))) return E_FAIL;
    for (int position = 1; position <= pointed.Size(); ++position)
        if (pointed[position]) cells.Append(pointed[position]);
    return S_OK;
}

HRESULT KyrCntrTopoUtilities::GetBodyFromConnector(KyrIDrwConnector* connector, KyrBaseUnknown_var& body) {
    auto* standIn = connector ? dynamic_cast<KyrDrwConnector*>(connector->GetImpl()) : nullptr;
    body = standIn ? standIn->GetBody() : nullptr;
    return body ? S_OK : E_FAIL;
}

HRESULT KyrCntrTopoUtilities::GetFacesFromElem(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& faces) {
    return GetTopology(connector, faces, 0);
}

HRESULT KyrCntrTopoUtilities::GetCellsFromConnector(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& cells) {
    KyrListValKyrBaseUnknown_var topology;
    if (FAILED(GetTopology(connector, topology, 0))) return E_FAIL;
    for (int position = 1; position <= topology.Size(); ++position)
        if (!KyrFace_var(topology[position].get())) cells.Append(topology[position]);
    return S_OK;
}

namespace {
struct RerouteState : KyrSessionState {
    int reroutes = 0;
};
}  // namespace

HRESULT KyrCntrTopoUtilities::RerouteTargetedGeomOnCntr(KyrIDrwConnector* connector,
                                                        const CntrFactTopoSpecZeo& topology) {
    if (!connector || !topology.GetCell()) return E_INVALIDARG;
    auto* standIn = dynamic_cast<KyrDrwConnector*>(connector->GetImpl());
    if (!standIn) return E_FAIL;
    standIn->ReplacePointed(topology.GetCell());
    standIn->SetBody(topology.GetBody());
    ++KyrHostSession::State<RerouteState>().reroutes;
    return S_OK;
}

int KyrCntrTopoUtilities::Reroutes() {
    return KyrHostSession::State<RerouteState>().reroutes;
}
