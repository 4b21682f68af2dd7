#include "KyrCntrUtilities.h"

#include "KyrAnnAnnotable.h"
#include "KyrDrwConnector.h"
#include "KyrHostSession.h"
#include "KyrIDrawItem.h"
#include "KyrPCurve.h"

#include <map>

HRESULT KyrCntrUtilities::GetCntrType(KyrIDrwConnector* connector, int& type) {
    type = 0;
    if (!connector) return E_INVALIDARG;
    int read = 0;
    HRESULT status = connector->GetType(read);
    if (FAILED(status)) return status;
    type = read;
    return S_OK;
}

HRESULT KyrCntrUtilities::IsOnFurtiveGeom(KyrIDrwConnector* connector) {
    if (!connector) return E_INVALIDARG;
    auto* standIn = dynamic_cast<KyrDrwConnector*>(connector->GetImpl());
    return standIn && standIn->IsOnFurtiveGeom() ? S_OK : S_FALSE;
}

HRESULT KyrCntrUtilities::IsComputeAnn2DGeomMode(KyrIDrwConnector* connector) {
    if (!connector) return E_INVALIDARG;
    auto* standIn = dynamic_cast<KyrDrwConnector*>(connector->GetImpl());
    return standIn && standIn->IsComputeAnn2DGeomMode() ? S_OK : S_FALSE;
}

HRESULT KyrCntrUtilities::GetGenItems(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& items, int,
                                      int filter) {
    if (!connector) return E_INVALIDARG;
    auto* standIn = dynamic_cast<KyrDrwConnector*>(connector->GetImpl());
    if (!standIn) return S_OK;
    standIn->filtersAsked.push_back(filter);
    for (const auto& item : standIn->GetGenItems(filter)) items.Append(item);
    return standIn->GetGenItemsStatus();
}

KyrBaseUnknown_var KyrCntrUtilities::GetSectionData(KyrIDrwConnector* connector) {
    auto* standIn = connector ? dynamic_cast<KyrDrwConnector*>(connector->GetImpl()) : nullptr;
    return standIn ? KyrBaseUnknown_var(standIn->GetSectionData()) : nullptr;
}

HRESULT KyrCntrUtilities::GetReference(KyrIDrwConnector* connector, KyrAnn2DGeometry& geometry) {
    if (!connector) return E_INVALIDARG;
    KyrAnn2DGeometry found;
    KyrAnn3DGeometry unused;
    if (!KyrAnnAnnotable::ScriptedGeometry(connector, found, unused) || found.GetGeometryType() == 0) return E_FAIL;
    geometry = found;
    return S_OK;
}

KyrAnn2DGeometry* KyrCntrUtilities::Get2DGeometry(KyrIDrwConnector* connector) {
    KyrAnn2DGeometry geometry;
    if (FAILED(GetReference(connector, geometry))) return nullptr;
    return new KyrAnn2DGeometry(geometry);
}

namespace {
struct ReferenceStates : KyrSessionState {
    std::map<const KyrBaseUnknown*, int> states;
};
}  // namespace

HRESULT KyrCntrUtilities::GetReferenceState(KyrIDrwConnector* connector, int& state) {
    if (!connector) return E_INVALIDARG;
    const auto& states = KyrHostSession::State<ReferenceStates>().states;
    auto found = states.find(connector->GetImpl());
    state = found == states.end() ? 0 : found->second;
    return S_OK;
}

void KyrCntrUtilities::SetReferenceState(KyrBaseUnknown* connector, int state) {
    if (connector) KyrHostSession::State<ReferenceStates>().states[connector->GetImpl()] = state;
}

KyrBaseUnknown_var KyrCntrUtilities::GetProduct(KyrIDrwConnector* connector) {
    auto* standIn = connector ? dynamic_cast<KyrDrwConnector*>(connector->GetImpl()) : nullptr;
    return standIn ? standIn->product : nullptr;
}

namespace {
struct IsolateState : KyrSessionState {
    std::map<const KyrBaseUnknown*, HRESULT> statuses;
    std::vector<KyrBaseUnknown*> isolated;
};
}  // namespace

HRESULT KyrCntrUtilities::Isolate(KyrIDrwConnector* connector, KyrAnn2DGeometry* geometry) {
    if (!connector || !geometry) return E_INVALIDARG;
    IsolateState& state = KyrHostSession::State<IsolateState>();
    KyrBaseUnknown* impl = connector->GetImpl();
    auto found = state.statuses.find(impl);
    if (found != state.statuses.end() && FAILED(found->second)) return found->second;
    // The connector now stands on its own copy of the geometry.
    KyrAnn2DGeometry copy = *geometry;
    KyrAnnAnnotable::ScriptGeometry(connector, copy, KyrAnn3DGeometry());
    state.isolated.push_back(impl);
    return S_OK;
}

void KyrCntrUtilities::SetIsolateStatus(KyrBaseUnknown* connector, HRESULT status) {
    if (connector) KyrHostSession::State<IsolateState>().statuses[connector->GetImpl()] = status;
}

const std::vector<KyrBaseUnknown*>& KyrCntrUtilities::Isolated() {
    return KyrHostSession::State<IsolateState>().isolated;
}

HRESULT KyrCntrUtilities::GetCurvesFromConnector(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& curves) {
    curves.RemoveAll();
    if (!connector) return E_INVALIDARG;
    auto* standIn = dynamic_cast<KyrDrwConnector*>(connector->GetImpl());
    if (!standIn || FAILED(standIn->GetGenItemsStatus())) return E_FAIL;
    for (const KyrBaseUnknown_var& item : standIn->GetGenItems()) {
        KyrIDrawItem_var drawn(item.get());
        if (KyrPCurve* curve = drawn ? drawn->GetCurve() : nullptr) curves.Append(KyrBaseUnknown_var(curve));
    }
    return curves.Size() > 0 ? S_OK : E_FAIL;
}

HRESULT KyrCntrUtilities::SetComputeAnn2DGeometryMode(KyrIDrwConnector* connector, int mode) {
    if (!connector) return E_INVALIDARG;
    auto* standIn = dynamic_cast<KyrDrwConnector*>(connector->GetImpl());
    if (!standIn) return E_FAIL;
    standIn->SetComputeAnn2DGeomMode(mode != 0);
    return S_OK;
}
