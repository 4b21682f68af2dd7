// The notification of a modification of an object: the interface whose data changed.
#pragma once
#include "KyrNotification.h"

class KyrModify : public KyrNotification {
    KyrDeclareClass;

  public:
    explicit KyrModify(const KyrIID& changed) : _changed(changed) {}

    const KyrIID& GetInterfaceIID() const { return _changed; }

  private:
    KyrIID _changed;
};
