/*
 * Keeps a per-session list of deferred work, each entry found by its kind and identity and
 * numbered by a rising order. SubscribeOf adds entries, the Remove methods withdraw them, and
 * RunDeferred takes them out one by one and calls them. The application object itself holds no
 * state, so one static instance serves all sessions.
 */
#include "KyrApplication.h"

#include <vector>

#include "KyrHostSession.h"

namespace {
struct Pending {
    long order;
    int kind;
    // Compared only, never dereferenced; the entry keeps no object alive through it.
    const void* identity;
    std::function<void(void*)> callback;
    void* data;
};
struct ApplicationState : KyrSessionState {
    std::vector<Pending> pending;
    long lastOrder = 0;
};
ApplicationState& State() {
    return KyrHostSession::State<ApplicationState>();
}
}  // namespace

KyrApplication* KyrApplication::MainApplication() {
    static KyrApplication application;
    return &application;
}

HRESULT KyrApplication::SubscribeOf(int kind, const void* identity, std::function<void(void*)> callback, void* data) {
    if (!identity || !callback) return E_INVALIDARG;
    ApplicationState& state = State();
    // Removing first keeps one entry per kind and identity. The replacement gets a new order, so
    // it runs after work already pending.
    RemoveSubscribeOf(kind, identity);
    state.pending.push_back({++state.lastOrder, kind, identity, std::move(callback), data});
    return S_OK;
}

HRESULT KyrApplication::RemoveSubscribeOf(int kind, const void* identity) {
    if (!identity) return S_FALSE;
    auto& pending = State().pending;
    for (auto entry = pending.begin(); entry != pending.end(); ++entry) {
        if (entry->kind == kind && entry->identity == identity) {
            pending.erase(entry);
            return S_OK;
        }
    }
    return S_FALSE;
}

int KyrApplication::RemoveAllSubscribesOf(const void* identity) {
    if (!identity) return 0;
    auto& pending = State().pending;
    int removed = 0;
    for (auto entry = pending.begin(); entry != pending.end();) {
        if (entry->identity == identity) {
            entry = pending.erase(entry);
            ++removed;
        } else {
            ++entry;
        }
    }
    return removed;
}

bool KyrApplication::IsSubscribedOf(int kind, const void* identity) {
    for (const Pending& entry : State().pending)
        if (entry.kind == kind && entry.identity == identity) return true;
    return false;
}

int KyrApplication::PendingCount() {
    return static_cast<int>(State().pending.size());
}

int KyrApplication::RunDeferred() {
    // Callbacks may change the pending list, which would invalidate iterators, so the run works
    // from a snapshot of orders and looks each one up again. With 1, 2 and 3 pending, if 1
    // withdraws 2 and subscribes 4, then 1 and 3 run, the answer is 2, and 4 waits.
    std::vector<long> orders;
    for (const Pending& entry : State().pending) orders.push_back(entry.order);
    int ran = 0;
    for (long order : orders) {
        auto& pending = State().pending;
        auto entry = pending.begin();
        while (entry != pending.end() && entry->order != order) ++entry;
        if (entry == pending.end()) continue;  // withdrawn or replaced meanwhile
        Pending work = std::move(*entry);
        // Erased before the call, so the callback can subscribe the same kind again and a nested
        // RunDeferred does not repeat it.
        pending.erase(entry);
        ++ran;
        work.callback(work.data);
    }
    return ran;
}
