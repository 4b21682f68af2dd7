/*
 * Keeps a protocol number and a failure switch per feature in the session, both stored under the
 * feature's GetImpl pointer.
 */
#include "KyrDrwUpdateDependenciesServices.h"

#include <map>

#include "KyrBaseUnknown.h"
#include "KyrHostSession.h"

namespace {
struct Protocols : KyrSessionState {
    std::map<const KyrBaseUnknown*, int> protocols;
    std::map<const KyrBaseUnknown*, bool> failures;
};
}  // namespace

HRESULT KyrDrwUpdateDependenciesServices::GetDrwProtocol(KyrBaseUnknown* feature, int& protocol) {
    if (!feature) return E_INVALIDARG;
    Protocols& state = KyrHostSession::State<Protocols>();
    const KyrBaseUnknown* impl = feature->GetImpl();
    auto failure = state.failures.find(impl);
    // The stored flag must be tested as well as the entry, because switching a failure off leaves
    // an entry holding false.
    if (failure != state.failures.end() && failure->second) return E_FAIL;
    auto found = state.protocols.find(impl);
    // Searched with find and not with [], which would store 0 for an unknown feature and lose the
    // default of 1.
    protocol = found == state.protocols.end() ? 1 : found->second;
    return S_OK;
}

void KyrDrwUpdateDependenciesServices::SetDrwProtocol(KyrBaseUnknown* feature, int protocol) {
    if (feature) KyrHostSession::State<Protocols>().protocols[feature->GetImpl()] = protocol;
}

void KyrDrwUpdateDependenciesServices::SetDrwProtocolFailure(KyrBaseUnknown* feature, bool fails) {
    if (feature) KyrHostSession::State<Protocols>().failures[feature->GetImpl()] = fails;
}
