/*
 * Gives features of a chosen late type a dispatcher, so that a test can play the publisher. Attach
 * comes first; DispatcherOf then finds the dispatcher through the element's interface, and Send
 * goes through it.
 */
#include "TestModelEvents.h"

#include "CCPTestDoubles.h"
#include "KyrIDrwSubscriber.h"

namespace {
class ModelEvents : public KyrIModelEvents {
public:
    HRESULT ConnectTo(KyrBaseUnknown*) override { return S_OK; }
    HRESULT DisconnectFrom(KyrBaseUnknown*) override { return S_FALSE; }
    KyrNotificationDispatcher* GetDispatcher() override { return _dispatcher.get(); }

private:
    KyrSmartPtr<KyrNotificationDispatcher> _dispatcher = KyrAdopt(new KyrNotificationDispatcher);
};
}  // namespace

namespace TestModelEvents {
HRESULT Attach(const char* lateType) {
    return ccp::Attach<KyrIModelEvents, ModelEvents>(lateType);
}

// The pointer is borrowed: the ModelEvents object owns the dispatcher, so callers must not release
// it.
KyrNotificationDispatcher* DispatcherOf(KyrBaseUnknown* element) {
    KyrIModelEvents_var events(element);
    return events ? events->GetDispatcher() : nullptr;
}

int Send(KyrBaseUnknown* element, KyrNotification* notification) {
    KyrNotificationDispatcher* dispatcher = DispatcherOf(element);
    // Zero means that a dispatcher was there but reached no callback, unlike -1.
    return dispatcher ? dispatcher->Dispatch(notification) : -1;
}

int SubscribeEarly(KyrBaseUnknown* early) {
    // Already attached on a late type: the attachment in place stays.
    Attach("ConstraintDRW");
    KyrIDrwSubscriber_var subscriber(early);
    // An object without the subscriber interface answers 0, the same as a subscription that did
    // not take.
    if (!subscriber) return 0;
    subscriber->Subscribe();
    return subscriber->IsSubscribed();
}
}  // namespace TestModelEvents
