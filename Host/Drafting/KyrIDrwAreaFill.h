// An area fill of a drawing: a marker, answering it is the whole meaning.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAreaFill;

class KyrIDrwAreaFill : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwAreaFill> KyrIDrwAreaFill_var;
