// The life cycle of a component: its removal.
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
