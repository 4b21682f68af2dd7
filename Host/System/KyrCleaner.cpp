/*
 * Holds references handed over by callers in a per-session list until EndTransaction drops them.
 */
#include "KyrCleaner.h"

#include "KyrHostSession.h"

namespace {
struct CleanerState : KyrSessionState {
    std::vector<KyrBaseUnknown_var> pending;
};
}  // namespace

HRESULT KyrCleaner::DeleteOnTransactionEnd(KyrBaseUnknown* object) {
    if (!object) return E_INVALIDARG;
    // Adopting adds no reference, so the caller must own the one it gives away.
    KyrHostSession::State<CleanerState>().pending.push_back(KyrAdopt(object));
    return S_OK;
}

int KyrCleaner::EndTransaction() {
    std::vector<KyrBaseUnknown_var> ending;
    // Swapped out first, so an object handed over during a release waits for the next transaction.
    ending.swap(KyrHostSession::State<CleanerState>().pending);
    int count = static_cast<int>(ending.size());
    for (KyrBaseUnknown_var& object : ending) object = nullptr;
    return count;
}

std::vector<KyrBaseUnknown*> KyrCleaner::Pending() {
    std::vector<KyrBaseUnknown*> answer;
    for (const KyrBaseUnknown_var& object : KyrHostSession::State<CleanerState>().pending) answer.push_back(object.get());
    return answer;
}
