// The notifications of a deletion: KyrDelete, the deletion of an object, and KyrDeleteNotification, the base of
// the deletion notifications of the drafting model.
#pragma once
#include "KyrNotification.h"

class KyrDelete : public KyrNotification {
    KyrDeclareClass;

  public:
    KyrDelete() = default;
};

class KyrDeleteNotification : public KyrNotification {
    KyrDeclareClass;

  public:
    KyrDeleteNotification() = default;
};
