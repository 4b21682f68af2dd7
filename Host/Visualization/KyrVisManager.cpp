/*
 * Keeps the manager, its presence, the status it answers and the decode record together in one
 * state per session. A decode logs the call and answers the session's status, leaving path and
 * element unchanged.
 */
#include "KyrVisManager.h"

#include "KyrHostSession.h"

namespace {
struct VisManagerState : KyrSessionState {
    KyrVisManager manager;
    bool present = true;
    HRESULT status = S_OK;
    std::vector<KyrVisManager::Decode> decodes;
};
VisManagerState& State() {
    return KyrHostSession::State<VisManagerState>();
}
}  // namespace

KyrVisManager* KyrVisManager::GetVisManager() {
    VisManagerState& state = State();
    // Absence hides only the manager; status and decodes stay in the state.
    return state.present ? &state.manager : nullptr;
}

void KyrVisManager::SetPresent(bool present) {
    State().present = present;
}

void KyrVisManager::SetDecodeStatus(HRESULT status) {
    State().status = status;
}

HRESULT KyrVisManager::DecodeNextGraphicElement(const KyrPickPath& path, KyrPathElement& element) {
    VisManagerState& state = State();
    // The size is copied now because the element may grow later.
    state.decodes.push_back({&path, &element, element.GetSize()});
    return state.status;
}

const std::vector<KyrVisManager::Decode>& KyrVisManager::Decodes() {
    return State().decodes;
}
