/*
 * Keeps at most one current window layout in the session state, which owns it.
 */
#include "KyrFrmLayout.h"

#include "KyrHostSession.h"

namespace {
struct LayoutState : KyrSessionState {
    std::unique_ptr<KyrFrmLayout> current;
};
}  // namespace

KyrFrmLayout* KyrFrmLayout::GetCurrentLayout() {
    return KyrHostSession::State<LayoutState>().current.get();
}

KyrFrmLayout* KyrFrmLayout::MakeCurrentLayout(bool withCallbackManager) {
    auto& current = KyrHostSession::State<LayoutState>().current;
    // Assigning destroys the previous layout and its callback manager, so pointers obtained
    // earlier must not be used afterwards.
    current = std::make_unique<KyrFrmLayout>(withCallbackManager);
    return current.get();
}

void KyrFrmLayout::RemoveCurrentLayout() {
    KyrHostSession::State<LayoutState>().current.reset();
}
