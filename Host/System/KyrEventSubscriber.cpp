#include "KyrEventSubscriber.h"

#include <string>
#include <vector>

#include "KyrApplication.h"
#include "KyrHostSession.h"

namespace {
struct CallbackEntry {
    KyrCallback id;
    const void* subscriber;
    const void* publisher;
    void* source;
    std::string event;
    KyrCallbackFunction method;
    KyrSubscriberData data;
};

struct CallbackState : KyrSessionState {
    std::vector<CallbackEntry> entries;
    KyrCallback lastId = 0;

    CallbackEntry* Find(KyrCallback id) {
        for (CallbackEntry& entry : entries)
            if (entry.id == id) return &entry;
        return nullptr;
    }
};
CallbackState& Callbacks() {
    return KyrHostSession::State<CallbackState>();
}
}  // namespace

KyrCallback KyrSysAddCallback(const void* subscriber, const void* publisher, void* source, KyrCallbackEvent event,
                              KyrCallbackFunction method, KyrSubscriberData data) {
    if (!subscriber || !publisher || !event || !method) return 0;
    CallbackState& state = Callbacks();
    KyrCallback id = ++state.lastId;
    state.entries.push_back({id, subscriber, publisher, source, event, std::move(method), data});
    return id;
}

HRESULT KyrSysRemoveCallback(const void* subscriber, const void* publisher, KyrCallback id) {
    if (!subscriber || id == 0) return S_FALSE;
    CallbackState& state = Callbacks();
    for (auto entry = state.entries.begin(); entry != state.entries.end(); ++entry) {
        if (entry->id != id) continue;
        if (entry->subscriber != subscriber || (publisher && entry->publisher != publisher)) return S_FALSE;
        state.entries.erase(entry);
        return S_OK;
    }
    return S_FALSE;
}

int KyrSysRemoveAllCallbacksOf(const void* subscriber, const void* publisher) {
    if (!subscriber) return 0;
    CallbackState& state = Callbacks();
    int removed = 0;
    for (auto entry = state.entries.begin(); entry != state.entries.end();) {
        if (entry->subscriber == subscriber && (!publisher || entry->publisher == publisher)) {
            entry = state.entries.erase(entry);
            ++removed;
        } else {
            ++entry;
        }
    }
    return removed;
}

int KyrSysRemoveCallbacksOn(const void* publisher) {
    if (!publisher) return 0;
    auto& entries = Callbacks().entries;
    size_t before = entries.size();
    std::erase_if(entries, [publisher](const CallbackEntry& entry) { return entry.publisher == publisher; });
    return static_cast<int>(before - entries.size());
}

int KyrSysDispatch(const void* publisher, void* source, KyrCallbackEvent event, KyrNotification* notification) {
    if (!publisher || !event) return 0;
    // The identifiers to call are taken first; each is looked up again before its call, so a callback removed
    // meanwhile is skipped and the list may change under the dispatch.
    std::vector<KyrCallback> ids;
    for (const CallbackEntry& entry : Callbacks().entries)
        if (entry.publisher == publisher && entry.event == event) ids.push_back(entry.id);
    int called = 0;
    for (KyrCallback id : ids) {
        CallbackEntry* entry = Callbacks().Find(id);
        if (!entry) continue;
        // The entry may go during its own call: the call runs on copies.
        KyrCallbackFunction method = entry->method;
        KyrSubscriberData data = entry->data;
        ++called;
        method(event, source, notification, data, id);
    }
    return called;
}

bool KyrSysIsCallbackRegistered(KyrCallback id) {
    return id != 0 && Callbacks().Find(id) != nullptr;
}

KyrImplementClass(KyrEventSubscriber, Implementation, KyrBaseUnknown, KyrNull);

KyrEventSubscriber::~KyrEventSubscriber() {
    KyrSysRemoveAllRemainingCallbacks(this);
    KyrApplication::MainApplication()->RemoveAllSubscribes(this);
}
