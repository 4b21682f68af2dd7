// A centre line of a drawing: a marker, answering it is the whole meaning.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwCenterLine;

class KyrIDrwCenterLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwCenterLine> KyrIDrwCenterLine_var;
