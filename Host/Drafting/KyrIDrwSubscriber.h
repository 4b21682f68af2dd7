// The subscriptions of a drafting feature to the elements it depends on.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwSubscriber;

class KyrIDrwSubscriber : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Subscribes the feature to the events of the elements it depends on.
    virtual HRESULT Subscribe() = 0;
};
typedef KyrSmartPtr<KyrIDrwSubscriber> KyrIDrwSubscriber_var;
