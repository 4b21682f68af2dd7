#include "KyrDrwUpdateToolbox.h"

#include "KyrHostSession.h"

namespace {
struct UpdateDependencies : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> dependencies;
    int refuseFrom = -1;
};
}  // namespace

int KyrDrwUpdateToolbox::AddDependency(KyrBaseUnknown* listener, KyrBaseUnknown* observable) {
    if (!listener || !observable) return 1;
    UpdateDependencies& state = KyrHostSession::State<UpdateDependencies>();
    if (state.refuseFrom >= 0 && static_cast<int>(state.dependencies.size()) >= state.refuseFrom) return 2;
    state.dependencies.emplace_back(listener->GetImpl(), observable->GetImpl());
    return 0;
}

const std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& KyrDrwUpdateToolbox::Dependencies() {
    return KyrHostSession::State<UpdateDependencies>().dependencies;
}

void KyrDrwUpdateToolbox::RefuseFrom(int count) {
    KyrHostSession::State<UpdateDependencies>().refuseFrom = count;
}
