/*
 * Records update dependencies for the session and brings a dimension up to date through the
 * connection it hangs on. Both report by integer, each with its own meanings.
 */
#include "KyrDrwUpdateToolbox.h"

#include "KyrHostSession.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwUpdateObservable.h"
#include "KyrSpecObject.h"

namespace {
struct UpdateDependencies : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> dependencies;
    // Negative means no limit. With 2, the first two dependencies are accepted and the third gets
    // 2 as its answer; with 0, none is accepted.
    int refuseFrom = -1;
};
}  // namespace

int KyrDrwUpdateToolbox::AddDependency(KyrBaseUnknown* listener, KyrBaseUnknown* observable) {
    if (!listener || !observable) return 1;
    UpdateDependencies& state = KyrHostSession::State<UpdateDependencies>();
    if (state.refuseFrom >= 0 && static_cast<int>(state.dependencies.size()) >= state.refuseFrom) return 2;
    // Repeated pairs are stored again and count towards the limit.
    state.dependencies.emplace_back(listener->GetImpl(), observable->GetImpl());
    return 0;
}

const std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& KyrDrwUpdateToolbox::Dependencies() {
    return KyrHostSession::State<UpdateDependencies>().dependencies;
}

void KyrDrwUpdateToolbox::RefuseFrom(int count) {
    KyrHostSession::State<UpdateDependencies>().refuseFrom = count;
}

int KyrDrwUpdateToolbox::UpdateDimension(KyrBaseUnknown* dimension) {
    KyrIDrwDimDimension_var dimensionObject(dimension);
    KyrBaseUnknown* held = nullptr;
    if (!dimensionObject || FAILED(dimensionObject->GetConstraintOrParameter(held)) || !held) return -1;
    // Takes over the reference received above, so every return below releases it.
    KyrBaseUnknown_var connection = KyrAdopt(held);
    KyrIDrwUpdateObservable_var observable(connection.get());
    // Any non-zero answer counts as up to date; a connection that can't be observed also gives 0.
    if (!observable || observable->IsDrwUpToDate() != 0) return 0;
    auto* feature = dynamic_cast<KyrSpecObject*>(dimension->GetImpl());
    if (!feature) return -1;
    // The dimension itself is marked and updated, not its connection, and the mark comes before
    // the update.
    feature->MarkForRebuild();
    feature->Update(nullptr);
    return 1;
}
