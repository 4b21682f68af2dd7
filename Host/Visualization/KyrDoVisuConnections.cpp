/*
 * Keeps, in session state, a growing list of the implementation behind each object passed in;
 * repeats are stored again, and the reader returns the live list.
 */
#include "KyrDoVisuConnections.h"

#include "KyrHostSession.h"

namespace {
struct VisuConnections : KyrSessionState {
    std::vector<KyrBaseUnknown*> connected;
};
}  // namespace

HRESULT KyrDoVisuConnections(KyrBaseUnknown* object) {
    if (!object) return E_INVALIDARG;
    KyrHostSession::State<VisuConnections>().connected.push_back(object->GetImpl());
    return S_OK;
}

const std::vector<KyrBaseUnknown*>& KyrDoneVisuConnections() {
    return KyrHostSession::State<VisuConnections>().connected;
}
