/*
 * Tells observers when the 2D line carrying a foreshortened begin point is deleted. StartObserving
 * subscribes to the line's deletion event, the callback leads to OnDeletion, and StopObserving
 * unsubscribes. The stored callback identifier is the shared state, with 0 meaning not subscribed.
 */
#include "KyrE2DLineAnnForeShortenedReferenceDeletionObservable.h"

#include "KyrExtensionClass.h"
#include "KyrISpecEvents.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrE2DLineAnnForeShortenedReferenceDeletionObservable, DataExtension, KyrAnnObservableAdapter,
                      "2DLine");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrE2DLineAnnForeShortenedReferenceDeletionObservable");
}  // namespace

HRESULT KyrE2DLineAnnForeShortenedReferenceDeletionObservable::StartObserving() {
    // A second start is reported but returns S_OK and adds no second subscription, which would
    // overwrite the identifier needed to remove the first.
    if (_callback != 0) {
        KyrCheckBool(false, "Already activated");
        return S_OK;
    }
    KyrISpecEvents_var events(GetImpl());
    if (!KyrCheckPointer(events.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // An identifier of 0 leaves the observable unsubscribed.
    _callback = AddCallback(
        static_cast<KyrIAnnDeletionObservable*>(this), events.get(), events->GetDeletionEventName(),
        [this](KyrCallbackEvent, void*, KyrNotification*, KyrSubscriberData, KyrCallback id) { OnDeletion(id); },
        nullptr);
    return S_OK;
}

HRESULT KyrE2DLineAnnForeShortenedReferenceDeletionObservable::StopObserving() {
    if (_callback == 0) {
        KyrCheckBool(false, "Never been activated");
        return S_OK;
    }
    KyrISpecEvents_var events(GetImpl());
    if (!KyrCheckPointer(events.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The cast matches the one in StartObserving, so the subscriber is the same pointer.
    RemoveCallback(static_cast<KyrIAnnDeletionObservable*>(this), events.get(), _callback);
    // Back to 0 so that observing can be started again.
    _callback = 0;
    return S_OK;
}

void KyrE2DLineAnnForeShortenedReferenceDeletionObservable::OnDeletion(KyrCallback callback) {
    // Ignores a call whose identifier is not that of the current subscription.
    if (!KyrCheckBool(callback == _callback, "")) return;
    SetChanged();
    NotifyObservers();
}
