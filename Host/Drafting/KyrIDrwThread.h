// A thread of a drawing (a hole's or a shaft's thread drawn in a view): a marker, answering it is the whole meaning.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwThread;

class KyrIDrwThread : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwThread> KyrIDrwThread_var;
