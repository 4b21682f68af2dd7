// An extension feature: the feature it extends.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIOsmExtension;

class KyrIOsmExtension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The extended feature; caller's reference, null when none.
    virtual KyrBaseUnknown* GetExtendedObject() = 0;
};
typedef KyrSmartPtr<KyrIOsmExtension> KyrIOsmExtension_var;
