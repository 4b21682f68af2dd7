// The host base of the life-cycle extensions of features: a feature's removal goes through the LifeCycleObject its
// late type answers, when there is one, and this base ends it with the feature's own removal.
#pragma once
#include "LifeCycleObject.h"

class KyrSpecLifeCycleObjectExt : public LifeCycleObject {
    KyrDeclareClass;

public:
    void remove(int mode) override;
};
