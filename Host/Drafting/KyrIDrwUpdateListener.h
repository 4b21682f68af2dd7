// A drafting element that listens to the drafting updates of the objects it depends on.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwUpdateListener;

class KyrIDrwUpdateListener : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwUpdateListener> KyrIDrwUpdateListener_var;
