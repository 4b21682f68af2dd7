// The publisher of an element's model events: subscribers register their callbacks on it for the event its
// GetConnexion names, and the element dispatches its notifications (KyrModify, KyrDelete) through it.
#pragma once
#include "KyrEventSubscriber.h"

class KyrNotificationDispatcher : public virtual KyrBaseUnknown {
    KyrDeclareClass;

public:
    KyrNotificationDispatcher() = default;
    ~KyrNotificationDispatcher() override;

    // The event the dispatcher's callbacks are registered for.
    const char* GetConnexion() const { return Event; }
    // Host side: dispatches the notification to the callbacks registered on the dispatcher; answers how many
    // were called.
    int Dispatch(KyrNotification* notification);

    static const char* const Event;
};
