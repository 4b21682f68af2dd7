// A drafting element subscribed to the update events of the drafting model.
#pragma once
#include "KyrSmartPtr.h"

class KyrNotification;

extern const KyrIID IID_KyrIDrwSubscriber;

class KyrIDrwSubscriber : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Subscribe() = 0;
    virtual HRESULT Unsubscribe() = 0;
    // Non-zero while subscribed; a subscriber that keeps no state answers 0.
    virtual int IsSubscribed() { return 0; }
    // The callback operation the host's notifications reach (event, source, notification, client data, callback
    // identifier); a subscriber that registers no callback ignores them.
    virtual void OnNotification(const char* event, void* source, KyrNotification* notification, void* data,
                                int callback) {
        (void)event, (void)source, (void)notification, (void)data, (void)callback;
    }
};
typedef KyrSmartPtr<KyrIDrwSubscriber> KyrIDrwSubscriber_var;
