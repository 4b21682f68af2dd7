// A publication of a reference: a name under which it shows one of its objects (or none).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPLMPublication;

class KyrIPLMPublication : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The object published, with the caller's reference; null when it publishes none.
    virtual KyrBaseUnknown* GetPublishedObject() = 0;
};
typedef KyrSmartPtr<KyrIPLMPublication> KyrIPLMPublication_var;
