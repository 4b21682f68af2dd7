/*
 * Connects a subscriber to the element it extends through the callback mechanism. DoConnection
 * registers OnNotification on the element under ActivityEvent, and NotifyParameterChange
 * dispatches that same event on an element, which is how the two meet. The _connection handle ties
 * connecting, testing and removing together.
 */
#include "KyrDrwActivitySubscription.h"

#include "KyrParmNotification.h"

KyrImplementClass(KyrDrwActivitySubscription, Implementation, KyrEventSubscriber, KyrNull);

const char* const KyrDrwActivitySubscription::ActivityEvent = "KyrDrwActivityChange";

HRESULT KyrDrwActivitySubscription::DoConnection() {
    KyrBaseUnknown* element = GetImpl();
    // When GetImpl gives this object itself, it extends no element and there is nothing to listen
    // to.
    if (!element || element == static_cast<KyrBaseUnknown*>(this)) return E_FAIL;
    // A second callback would deliver a change twice, and its handle would overwrite the first,
    // which could then not be removed.
    if (IsConnected()) return S_OK;
    _connection = AddCallback(this, element, ActivityEvent, &KyrIDrwSubscriber::OnNotification, nullptr);
    return _connection ? S_OK : E_FAIL;
}

HRESULT KyrDrwActivitySubscription::RemoveConnection() {
    if (!IsConnected()) {
        // The handle may be stale, with its callback already gone; clearing it lets a later
        // DoConnection start afresh.
        _connection = 0;
        return S_FALSE;
    }
    const HRESULT removed = RemoveCallback(this, _connection);
    _connection = 0;
    return removed;
}

int KyrDrwActivitySubscription::IsConnected() {
    // A non-zero handle is not enough, because the callback can have been unregistered without
    // going through RemoveConnection.
    return _connection && KyrSysIsCallbackRegistered(_connection) ? 1 : 0;
}

int KyrDrwActivitySubscription::NotifyParameterChange(KyrBaseUnknown* element, KyrBaseUnknown* parameter) {
    if (!element || !parameter) return 0;
    KyrSmartPtr<KyrParmNotification> notification = KyrAdopt(new KyrParmNotification(parameter));
    return KyrDispatchCallbacks(element, ActivityEvent, notification.get());
}
