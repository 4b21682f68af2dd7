// A 2D ditto: an instance of a detail in a view. Its true children are the host's (KyrDfsDittoServices).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DDitto;

class KyrI2DDitto : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DDitto> KyrI2DDitto_var;
