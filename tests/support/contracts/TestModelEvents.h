// The model events of drafting elements as the host's publishers give them: features of a late type answer
// KyrIModelEvents with a dispatcher of their own, through which a test sends modifications and deletions.
#pragma once
#include "KyrIModelEvents.h"
#include "KyrNotificationDispatcher.h"

namespace TestModelEvents {
// Makes the features of that late type publish model events; the status of the attachment.
HRESULT Attach(const char* lateType);
// The dispatcher of the element's model events; null when it publishes none.
KyrNotificationDispatcher* DispatcherOf(KyrBaseUnknown* element);
// Sends the notification through the element's dispatcher: how many callbacks it reached, -1 without one.
int Send(KyrBaseUnknown* element, KyrNotification* notification);
// Subscribes the subscriber of a dimension early object for real: the constraint the dimension holds (a view's 2D
// sketch constraint) publishes model events and rests on 2D geometry, which the subscriber watches.
// Answers the subscriber's IsSubscribed.
int SubscribeEarly(KyrBaseUnknown* early);
}  // namespace TestModelEvents
