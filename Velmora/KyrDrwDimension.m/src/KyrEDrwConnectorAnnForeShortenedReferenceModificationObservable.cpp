/*
 * Passes modifications of a drawing connector on to its observers. StartObserving subscribes
 * OnEvent to one of two sources, the model events' dispatcher for a technological link or the
 * update event of the connector itself, and StopObserving picks the source by the same test to
 * unsubscribe. The token in _callback is the state all three methods share: non-zero means a
 * subscription is held.
 */
#include "KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable.h"

#include "KyrAnnServices.h"
#include "KyrExtensionClass.h"
#include "KyrIModelEvents.h"
#include "KyrInternalCheck.h"
#include "KyrNotificationDispatcher.h"
#include "KyrSpecNewEvents.h"

KyrImplementExtension(KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable, DataExtension,
                      KyrAnnObservableAdapter, "DrwConnector");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable");
}  // namespace

HRESULT KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable::StartObserving() {
    // A second start trips the check but still answers S_OK and keeps the first subscription, so
    // one modification does not reach OnEvent twice.
    if (_callback != 0) {
        KyrCheckBool(false, "Already activated");
        return S_OK;
    }
    KyrBaseUnknown* connector = GetImpl();
    auto* self = static_cast<KyrIAnnModificationObservable*>(this);
    // The lambda keeps a plain this pointer, so the extension has to outlive the subscription.
    KyrCallbackFunction method = [this](KyrCallbackEvent, void*, KyrNotification* notification, KyrSubscriberData,
                                        KyrCallback id) { OnEvent(notification, id); };
    if (KyrAnnServices::IsTechnoLinkCntr(connector)) {
        // A technological link is followed through its model events.
        KyrIModelEvents_var events(connector);
        if (!KyrCheckPointer(events.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrNotificationDispatcher* dispatcher = events->GetDispatcher();
        if (!KyrCheckPointer(dispatcher, "")) return E_UNEXPECTED;
        _callback = AddCallback(self, dispatcher, dispatcher->GetConnexion(), std::move(method), nullptr);
        if (!KyrCheckBool(_callback != 0, "")) return E_UNEXPECTED;
        return S_OK;
    }
    // Any other connector through the updates of its own feature.
    _callback = AddCallback(self, connector, KyrSpecNewEvents::UpdateEvent(), std::move(method), nullptr);
    if (!KyrCheckBool(_callback != 0, "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable::StopObserving() {
    if (_callback == 0) {
        KyrCheckBool(false, "Never been activated");
        return S_OK;
    }
    KyrBaseUnknown* connector = GetImpl();
    auto* self = static_cast<KyrIAnnModificationObservable*>(this);
    // The token has to be removed from the object it was registered on, hence the same test as in
    // StartObserving.
    if (KyrAnnServices::IsTechnoLinkCntr(connector)) {
        KyrIModelEvents_var events(connector);
        if (!KyrCheckPointer(events.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        RemoveCallback(self, events->GetDispatcher(), _callback);
    } else {
        RemoveCallback(self, connector, _callback);
    }
    // Cleared last: an early return above keeps the token, so the stop can be called again.
    _callback = 0;
    return S_OK;
}

void KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable::OnEvent(KyrNotification* notification,
                                                                              KyrCallback callback) {
    // A notification that arrives under another token than the stored one is dropped.
    if (!KyrCheckBool(callback == _callback, "")) return;
    if (!notification || !notification->IsAKindOf("KyrModify")) return;
    SetChanged();
    NotifyObservers();
}
