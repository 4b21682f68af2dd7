// The removal of a dimension early object ("KyrDrwDimensionEarly"): it ends the early object's subscriptions and,
// detached from its dimension, deletes the geometry connection it is bound to before it goes.
#pragma once
#include "KyrSpecLifeCycleObjectExt.h"

class KyrEDrwDimensionEarlyLifeCycleObject : public KyrSpecLifeCycleObjectExt {
    KyrDeclareClass;

public:
    void remove(int mode) override;
};
