// The base of every notification an event publisher dispatches. Receivers tell notifications apart by
// their meta class (IsA, IsAKindOf).
#pragma once
#include "KyrBaseUnknown.h"

class KyrNotification : public virtual KyrBaseUnknown {
    KyrDeclareClass;

  public:
    KyrNotification() = default;
};
