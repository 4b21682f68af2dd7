/*
 * Spells the update event's name once, for senders and subscribers alike.
 */
#include "KyrSpecNewEvents.h"

KyrCallbackEvent KyrSpecNewEvents::UpdateEvent() {
    return "KyrSpecUpdateEvent";
}
