// A drafting element subscribed to the update events of the drafting model.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwSubscriber;

class KyrIDrwSubscriber : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Subscribe() = 0;
    virtual HRESULT Unsubscribe() = 0;
    // Non-zero while subscribed; a subscriber that keeps no state answers 0.
    virtual int IsSubscribed() { return 0; }
};
typedef KyrSmartPtr<KyrIDrwSubscriber> KyrIDrwSubscriber_var;
