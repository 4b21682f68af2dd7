// A component of a product structure: a product reference or one of its instances.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPLMComponent;

class KyrIPLMComponent : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIPLMComponent> KyrIPLMComponent_var;
