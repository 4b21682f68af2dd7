// A component of a product structure: a reference or an instance.
#pragma once
#include "KyrUnicodeString.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPLMComponent;

class KyrIPLMComponent : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The component's name.
    virtual KyrUnicodeString GetPLMName() = 0;
};
typedef KyrSmartPtr<KyrIPLMComponent> KyrIPLMComponent_var;
