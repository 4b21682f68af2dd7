// The base of every notification an event publisher dispatches. Receivers tell notifications apart by
// their meta class (IsA, IsAKindOf).
#pragma once
#include "KyrBaseUnknown.h"

class KyrNotification : public virtual KyrBaseUnknown {
    KyrDeclareClass;

public:
    KyrNotification() = default;
    // A new copy of the notification (one reference for the caller), as the host makes one to keep it past its
    // dispatch; null for a notification that cannot be copied.
    virtual KyrNotification* Duplicate() const { return nullptr; }
};
