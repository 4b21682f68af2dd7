// An applicative container that keeps one root feature, the father of the features an application appends there.
#pragma once
#include "KyrISpecObject.h"

extern const KyrIID IID_KyrIPrtContainer;

class KyrIPrtContainer : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The root feature (null when the container has none).
    virtual KyrISpecObject_var GetRootFeature() = 0;
};
typedef KyrSmartPtr<KyrIPrtContainer> KyrIPrtContainer_var;
