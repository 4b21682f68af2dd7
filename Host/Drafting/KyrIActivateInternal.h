// The activity of a drafting element: a deactivated element keeps its data but is not rebuilt.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIActivateInternal;

class KyrIActivateInternal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Non-zero when the element is deactivated.
    virtual int IsDeactivated() = 0;
};
typedef KyrSmartPtr<KyrIActivateInternal> KyrIActivateInternal_var;
