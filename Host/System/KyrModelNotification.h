// The notifications of the model: KyrModelNotification, the base of every notification about model objects, and
// KyrModelEntityNotification, a model notification about one object (held). Modifications (KyrModify) and
// deletions (KyrDelete) are entity notifications.
#pragma once
#include "KyrNotification.h"
#include "KyrSmartPtr.h"

class KyrModelNotification : public KyrNotification {
    KyrDeclareClass;

public:
    KyrModelNotification() = default;
};

class KyrModelEntityNotification : public KyrModelNotification {
    KyrDeclareClass;

public:
    explicit KyrModelEntityNotification(KyrBaseUnknown* object = nullptr) : _object(object) {}
    // The object the notification is about; null when none was given. No reference added.
    KyrBaseUnknown* GetObject() const { return _object.get(); }
    KyrNotification* Duplicate() const override { return new KyrModelEntityNotification(_object.get()); }

private:
    KyrBaseUnknown_var _object;
};
