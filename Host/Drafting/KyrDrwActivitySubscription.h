// The host base of a drafting element's subscription to its activity: once connected, a change of the element's
// activity parameters ("Activity", "InactivationFlag") reaches OnNotification as a KyrParmNotification whose
// interface object is the parameter.
#pragma once
#include "KyrEventSubscriber.h"
#include "KyrIDrwSubscriber.h"

class KyrDrwActivitySubscription : public KyrIDrwSubscriber, public KyrEventSubscriber {
    KyrDeclareClass;

  public:
    KyrDrwActivitySubscription() = default;

    // Connects the element's activity: S_OK (also when connected already); E_FAIL without an element.
    virtual HRESULT DoConnection();
    // Disconnects it: S_OK, S_FALSE when it was not connected.
    virtual HRESULT RemoveConnection();
    virtual int IsConnected();

    // Host side: a parameter of the element changed; the notification reaches the element's connected activity
    // subscriptions, whatever the parameter (telling its activity parameters apart is the subscriber's). Answers
    // how many were reached.
    static int NotifyParameterChange(KyrBaseUnknown* element, KyrBaseUnknown* parameter);
    // The event the activity connection listens to.
    static const char* const ActivityEvent;

  private:
    KyrCallback _connection = 0;
};
