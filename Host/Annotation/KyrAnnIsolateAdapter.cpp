/*
 * Isolates an annotation through two hooks, the kind first and then the type's own step, and logs
 * the result in session state that Isolated reads back.
 */
#include "KyrAnnIsolateAdapter.h"

#include "KyrHostSession.h"

KyrImplementClass(KyrAnnIsolateAdapter, CacheExtension, KyrBaseUnknown, KyrNull);

namespace {
struct Isolations : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown*, int>> isolated;
};
}  // namespace

HRESULT KyrAnnIsolateAdapter::Isolate(int) {
    int kind = 0;
    HRESULT hr = GetIsolateKind(kind);
    if (FAILED(hr)) return hr;
    hr = DoSpecificIsolate();
    if (FAILED(hr)) return hr;
    // Reached only when both hooks succeed; isolating the same annotation again adds another
    // entry.
    KyrHostSession::State<Isolations>().isolated.emplace_back(GetImpl(), kind);
    return S_OK;
}

HRESULT KyrAnnIsolateAdapter::HaveExternalConnector(int& has) {
    has = 0;
    return S_OK;
}

int KyrAnnIsolateAdapter::GetAssocType() {
    return 0;
}

const std::vector<std::pair<KyrBaseUnknown*, int>>& KyrAnnIsolateAdapter::Isolated() {
    return KyrHostSession::State<Isolations>().isolated;
}
