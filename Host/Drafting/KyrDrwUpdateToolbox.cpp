#include "KyrDrwUpdateToolbox.h"

#include "KyrHostSession.h"

namespace {
struct UpdateDependencies : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> dependencies;
};
}  // namespace

int KyrDrwUpdateToolbox::AddDependency(KyrBaseUnknown* listener, KyrBaseUnknown* observable) {
    if (!listener || !observable) return 1;
    KyrHostSession::State<UpdateDependencies>().dependencies.emplace_back(listener->GetImpl(), observable->GetImpl());
    return 0;
}

const std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& KyrDrwUpdateToolbox::Dependencies() {
    return KyrHostSession::State<UpdateDependencies>().dependencies;
}
