// The life cycle of a feature as extensions may take part in it: a feature's removal goes through the
// LifeCycleObject its late type answers, when there is one.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_LifeCycleObject;

class LifeCycleObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void remove(int mode) = 0;
};
typedef KyrSmartPtr<LifeCycleObject> LifeCycleObject_var;

// The host base of the life-cycle extensions of features: its removal is the feature's own.
class KyrSpecLifeCycleObjectExt : public LifeCycleObject {
    KyrDeclareClass;

public:
    void remove(int mode) override;
};
