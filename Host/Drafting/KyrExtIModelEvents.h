// The host's base of model-events extensions. It answers KyrIModelEvents over a dispatcher of its own: ConnectTo
// subscribes the extension to a child's model events, each of which comes to Receive; the base's Receive passes
// the notification on unchanged through Dispatch, which sends it to the callbacks registered on the extension's
// dispatcher.
#pragma once
#include <vector>

#include "KyrEventSubscriber.h"
#include "KyrIModelEvents.h"
#include "KyrNotificationDispatcher.h"

class KyrExtIModelEvents : public KyrIModelEvents, public KyrEventSubscriber {
    KyrDeclareClass;

public:
    KyrExtIModelEvents() = default;
    ~KyrExtIModelEvents() override;
    KyrExtIModelEvents(const KyrExtIModelEvents&) = delete;
    KyrExtIModelEvents& operator=(const KyrExtIModelEvents&) = delete;

    // Subscribes to the child's model events: E_INVALIDARG for null, E_FAIL when the child publishes none, S_FALSE
    // when already subscribed.
    HRESULT ConnectTo(KyrBaseUnknown* child) override;
    // Ends the subscription to the child: S_OK, S_FALSE when there was none, E_INVALIDARG for null.
    HRESULT DisconnectFrom(KyrBaseUnknown* child) override;
    // The extension's own dispatcher, made on first use.
    KyrNotificationDispatcher* GetDispatcher() override;

    // A child's notification, with the client data of its subscription (the child): dispatched unchanged here.
    virtual void Receive(KyrNotification* notification, KyrSubscriberData data);
    // Sends the notification to the callbacks registered on the extension's dispatcher; answers how many.
    int Dispatch(KyrNotification* notification);

private:
    struct Subscription {
        const void* child;
        KyrCallback id;
    };
    std::vector<Subscription> _subscriptions;
    KyrSmartPtr<KyrNotificationDispatcher> _dispatcher;
};
