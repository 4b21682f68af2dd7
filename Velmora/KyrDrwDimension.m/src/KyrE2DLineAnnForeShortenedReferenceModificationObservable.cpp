/*
 * Passes modifications of an extended "2DLine" object on to its annotation observers. Starting
 * registers a callback with the dispatcher of the line's model events and keeps its id, which also
 * serves as the active flag. Each accepted modification marks this object changed and then
 * notifies the observers. Stopping removes the callback and clears the id, so that observing can
 * start again.
 */
#include "KyrE2DLineAnnForeShortenedReferenceModificationObservable.h"

#include "KyrExtensionClass.h"
#include "KyrIModelEvents.h"
#include "KyrInternalCheck.h"
#include "KyrNotificationDispatcher.h"

KyrImplementExtension(KyrE2DLineAnnForeShortenedReferenceModificationObservable, DataExtension, KyrAnnObservableAdapter,
                      "2DLine");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrE2DLineAnnForeShortenedReferenceModificationObservable");
}  // namespace

HRESULT KyrE2DLineAnnForeShortenedReferenceModificationObservable::StartObserving() {
    // A nonzero id means a callback is registered. A second start reports a check but returns
    // S_OK, and the stored id is kept because StopObserving needs it to remove the callback.
    if (_callback != 0) {
        KyrCheckBool(false, "Already activated");
        return S_OK;
    }
    KyrIModelEvents_var events(GetImpl());
    if (!KyrCheckPointer(events.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A line that publishes no model events is observed all the same, and never notifies.
    if (KyrNotificationDispatcher* dispatcher = events->GetDispatcher())
        _callback = AddCallback(
            static_cast<KyrIAnnModificationObservable*>(this), dispatcher, dispatcher->GetConnexion(),
            [this](KyrCallbackEvent, void*, KyrNotification* notification, KyrSubscriberData, KyrCallback id) {
                OnModelEvent(notification, id);
            },
            nullptr);
    return S_OK;
}

HRESULT KyrE2DLineAnnForeShortenedReferenceModificationObservable::StopObserving() {
    if (_callback == 0) {
        KyrCheckBool(false, "Never been activated");
        return S_OK;
    }
    KyrIModelEvents_var events(GetImpl());
    if (!KyrCheckPointer(events.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    RemoveCallback(static_cast<KyrIAnnModificationObservable*>(this), events->GetDispatcher(), _callback);
    _callback = 0;
    return S_OK;
}

void KyrE2DLineAnnForeShortenedReferenceModificationObservable::OnModelEvent(KyrNotification* notification,
                                                                             KyrCallback callback) {
    if (!KyrCheckBool(callback == _callback, "")) return;
    // Of the notifications that arrive, just those of kind "KyrModify" reach the observers.
    if (!notification || !notification->IsAKindOf("KyrModify")) return;
    SetChanged();
    NotifyObservers();
}
