// The knowledge parameter that stands for an object (the parameter a knowledge command selects on it).
#pragma once
#include "KyrIPnxParm.h"

extern const KyrIID IID_KyrIParmSelector;

class KyrIParmSelector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The parameter, null when none is selected.
    virtual KyrIPnxParm_var SelectParameter() = 0;
};
typedef KyrSmartPtr<KyrIParmSelector> KyrIParmSelector_var;
