/*
 * Registers callbacks for a feature's named clients and records them in the session, so that they
 * can be removed without their identifier. AddClientCallback subscribes first and records only
 * what got a nonzero identifier. RemoveClientCallback searches those records, ends each matching
 * subscription and drops its record. Both take GetImpl() as the feature, so its address matches
 * between the two calls.
 */
#include "KyrISpecEvents.h"

#include <string>
#include <vector>

#include "KyrEventSubscriber.h"
#include "KyrHostSession.h"

namespace {
// The clients' registrations of the session: feature, event, client, data and the callback's identifier.
struct Registration {
    const void* feature;
    std::string event, client;
    void* data;
    KyrCallback id;
};
struct ClientCallbacks : KyrSessionState {
    std::vector<Registration> registrations;
};
}  // namespace

const KyrIID IID_KyrISpecEvents = {0x99c9c21e, 0x8d32, 0x48a5, {0xb8, 0xeb, 0xe4, 0x8c, 0xe2, 0x5a, 0x38, 0x10}};
KyrImplementInterface(KyrISpecEvents, IID_KyrISpecEvents);

int KyrISpecEvents::AddClientCallback(KyrBaseUnknown* publisher, const char* event, const char* client,
                                      std::function<void(void*)> call, void* clientData) {
    if (!publisher || !event || !client || !call) return 0;
    KyrBaseUnknown* feature = GetImpl();
    const KyrCallback id = KyrSysAddCallback(
        feature, KyrEventIdentity::Of(publisher, true), publisher, event,
        [call](KyrCallbackEvent, void*, KyrNotification*, KyrSubscriberData data, KyrCallback) { call(data); },
        clientData);
    if (id) KyrHostSession::State<ClientCallbacks>().registrations.push_back({feature, event, client, clientData, id});
    return id;
}

HRESULT KyrISpecEvents::RemoveClientCallback(const char* event, const char* client, void* clientData) {
    // Must come before the loop, where a std::string is compared with this pointer.
    if (!client) return S_FALSE;
    auto& registrations = KyrHostSession::State<ClientCallbacks>().registrations;
    const void* feature = GetImpl();
    bool removed = false;
    // Goes on after a match, as one client may have several registrations; erase answers the next
    // position, so only a mismatch advances.
    for (auto it = registrations.begin(); it != registrations.end();) {
        if (it->feature == feature && (!event || it->event == event) && it->client == client &&
            it->data == clientData) {
            // The identifier is read from the record, so this precedes the erase.
            KyrSysRemoveCallback(feature, nullptr, it->id);
            it = registrations.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed ? S_OK : S_FALSE;
}
