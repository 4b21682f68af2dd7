// An object whose drafting updates its listeners follow.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwUpdateObservable;

class KyrIDrwUpdateObservable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwUpdateObservable> KyrIDrwUpdateObservable_var;
