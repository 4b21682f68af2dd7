// The notification of a modification of an object: the interface whose data changed, or the object modified with
// a value of the modification.
#pragma once
#include "KyrModelNotification.h"

class KyrModify : public KyrModelEntityNotification {
    KyrDeclareClass;

public:
    explicit KyrModify(const KyrIID& changed) : _changed(changed) {}
    KyrModify(KyrBaseUnknown* object, int value) : KyrModelEntityNotification(object), _value(value) {}

    const KyrIID& GetInterfaceIID() const { return _changed; }
    int GetValue() const { return _value; }
    KyrNotification* Duplicate() const override;

protected:
    // Copies the base part of another modification.
    KyrModify(const KyrModify& other)
        : KyrBaseUnknown(),
          KyrModelEntityNotification(other.GetObject()),
          _changed(other._changed),
          _value(other._value) {}

private:
    KyrIID _changed = IID_KyrBaseUnknown;
    int _value = 0;
};
