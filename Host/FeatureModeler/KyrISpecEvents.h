// The events of a feature: it may be connected to another feature's events, so that it follows that one.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISpecEvents;

class KyrISpecEvents : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ConnectEvents(KyrISpecEvents* other) = 0;
    // The event under which the feature publishes its own notifications (KyrModify, KyrDelete); callbacks are
    // registered on the feature for it.
    virtual const char* GetEventName() { return "KyrSpecEvent"; }
    // The event of the feature's deletion: a removed feature sends a KyrDelete under it, once its removal is done.
    virtual const char* GetDeletionEventName() { return "KyrSpecDeletionEvent"; }
};
typedef KyrSmartPtr<KyrISpecEvents> KyrISpecEvents_var;
