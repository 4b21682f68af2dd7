// The events of a feature: it may be connected to another feature's events, so that it follows that one.
#pragma once
#include <functional>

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
    // Registers, on behalf of the feature's client of that name, a call for each event of that name the
    // publisher sends, with the client's data; answers the identifier, 0 (nothing registered) for a null
    // publisher, event, client or call.
    virtual int AddClientCallback(KyrBaseUnknown* publisher, const char* event, const char* client,
                                  std::function<void(void* clientData)> call, void* clientData);
    // Removes the client's registrations for that event (any event for null) and data, whatever their publisher:
    // S_OK, S_FALSE when there was none.
    virtual HRESULT RemoveClientCallback(const char* event, const char* client, void* clientData);
};
typedef KyrSmartPtr<KyrISpecEvents> KyrISpecEvents_var;
