/*
 * Notifies that a child of a system was modified, carrying its own duplicate of the child's
 * notification.
 */
#include "KyrModifySystemChild.h"

KyrImplementClass(KyrModifySystemChild, Implementation, KyrModify, KyrNull);

KyrModifySystemChild::KyrModifySystemChild(KyrBaseUnknown* system, const KyrNotification* child)
    : KyrModify(system, 1), _child(child ? child->Duplicate() : nullptr) {}

// The copy duplicates the child as well: each object releases its child once, and a shared pointer
// would be released twice.
KyrModifySystemChild::KyrModifySystemChild(const KyrModifySystemChild& other)
    : KyrBaseUnknown(), KyrModify(other), _child(other._child ? other._child->Duplicate() : nullptr) {}

KyrModifySystemChild::~KyrModifySystemChild() {
    if (_child) _child->Release();
}

KyrNotification* KyrModifySystemChild::Duplicate() const {
    return new KyrModifySystemChild(*this);
}
