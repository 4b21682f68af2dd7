// An axis line of a drawing: a marker, answering it is the whole meaning.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAxisLine;

class KyrIDrwAxisLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwAxisLine> KyrIDrwAxisLine_var;
