// The events a feature publishes on itself beside its own notifications: its update event, under which a
// feature that was updated sends a KyrModify to the callbacks registered on it.
#pragma once
#include "KyrEventSubscriber.h"

class KyrSpecNewEvents {
public:
    static KyrCallbackEvent UpdateEvent();
};
