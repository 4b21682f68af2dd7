// A drafting connector: ties an annotation to the geometry it annotates.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwConnector;

class KyrIDrwConnector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwConnector> KyrIDrwConnector_var;
