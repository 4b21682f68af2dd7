/*
 * Relays children's model events through the extension's own dispatcher. ConnectTo registers a
 * callback on the child's dispatcher and records its identifier; a notification then runs through
 * Receive and Dispatch to whoever registered here. The recorded identifiers let DisconnectFrom and
 * the destructor remove the callbacks later.
 */
#include "KyrExtIModelEvents.h"

KyrImplementClass(KyrExtIModelEvents, DataExtension, KyrBaseUnknown, KyrNull);

KyrExtIModelEvents::~KyrExtIModelEvents() {
    // A child's dispatcher may be gone already (its callbacks with it): the callbacks are known by identifier only.
    for (const Subscription& subscription : _subscriptions) RemoveCallback(this, nullptr, subscription.id);
}

HRESULT KyrExtIModelEvents::ConnectTo(KyrBaseUnknown* child) {
    if (!child) return E_INVALIDARG;
    const void* identity = child->GetImpl();
    // Subscriptions are matched by the GetImpl pointer, so a child reached through another
    // interface still counts as connected and is not relayed twice.
    for (const Subscription& subscription : _subscriptions)
        if (subscription.child == identity) return S_FALSE;
    KyrIModelEvents_var events(child);
    KyrNotificationDispatcher* dispatcher = events ? events->GetDispatcher() : nullptr;
    if (!dispatcher) return E_FAIL;
    const KyrCallback id = AddCallback(
        this, dispatcher, dispatcher->GetConnexion(),
        [this](KyrCallbackEvent, void*, KyrNotification* notification, KyrSubscriberData data, KyrCallback) {
            Receive(notification, data);
        },
        child->GetImpl());
    if (!id) return E_FAIL;
    _subscriptions.push_back({identity, id});
    return S_OK;
}

HRESULT KyrExtIModelEvents::DisconnectFrom(KyrBaseUnknown* child) {
    if (!child) return E_INVALIDARG;
    const void* identity = child->GetImpl();
    for (auto it = _subscriptions.begin(); it != _subscriptions.end(); ++it) {
        if (it->child != identity) continue;
        RemoveCallback(this, nullptr, it->id);
        // Erasing invalidates the iterator, so the loop has to end here; ConnectTo's duplicate
        // check leaves at most one entry per child.
        _subscriptions.erase(it);
        return S_OK;
    }
    return S_FALSE;
}

KyrNotificationDispatcher* KyrExtIModelEvents::GetDispatcher() {
    if (!_dispatcher) _dispatcher = KyrAdopt(new KyrNotificationDispatcher);
    return _dispatcher.get();
}

void KyrExtIModelEvents::Receive(KyrNotification* notification, KyrSubscriberData) {
    if (notification) Dispatch(notification);
}

int KyrExtIModelEvents::Dispatch(KyrNotification* notification) {
    return GetDispatcher()->Dispatch(notification);
}
