// The modification of a dimension system caused by the notification of one of its members: the system's display
// replaces (or, for a deletion, removes) that member's part of the drawing. It owns a copy of the member's
// notification.
#pragma once
#include "KyrModify.h"

class KyrModifySystemChild : public KyrModify {
    KyrDeclareClass;

public:
    // A modification of the system (value 1) keeping a copy of the child notification (none for null).
    KyrModifySystemChild(KyrBaseUnknown* system, const KyrNotification* child);
    ~KyrModifySystemChild() override;
    KyrModifySystemChild& operator=(const KyrModifySystemChild&) = delete;

    // The copy of the member's notification; null when none was given. No reference added.
    KyrNotification* GetChildNotification() const { return _child; }
    // A copy of the base part with a new copy of the child notification.
    KyrNotification* Duplicate() const override;

private:
    KyrModifySystemChild(const KyrModifySystemChild& other);

    KyrNotification* _child = nullptr;
};
