/*
 * Passes notifications to the callbacks registered on this publisher for Event, and removes those
 * callbacks when the publisher is destroyed.
 */
#include "KyrNotificationDispatcher.h"

KyrImplementClass(KyrNotificationDispatcher, Implementation, KyrBaseUnknown, KyrNull);

const char* const KyrNotificationDispatcher::Event = "KyrModelEvent";

KyrNotificationDispatcher::~KyrNotificationDispatcher() {
    KyrSysRemovePublisherCallbacks(this);
}

int KyrNotificationDispatcher::Dispatch(KyrNotification* notification) {
    return KyrDispatchCallbacks(this, Event, notification);
}
