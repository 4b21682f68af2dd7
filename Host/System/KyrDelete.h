// The notifications of a deletion: KyrDelete, the deletion of an object, and KyrDeleteNotification, the base of
// the deletion notifications of the drafting model.
#pragma once
#include "KyrModelNotification.h"

class KyrDelete : public KyrModelEntityNotification {
    KyrDeclareClass;

public:
    // The deletion of the object (none given: the publisher's own).
    explicit KyrDelete(KyrBaseUnknown* object = nullptr) : KyrModelEntityNotification(object) {}
    KyrNotification* Duplicate() const override { return new KyrDelete(GetObject()); }
};

class KyrDeleteNotification : public KyrNotification {
    KyrDeclareClass;

public:
    KyrDeleteNotification() = default;
};
