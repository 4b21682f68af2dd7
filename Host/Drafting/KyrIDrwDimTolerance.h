// The tolerance of the value of a dimension (its operations come with the tolerances).
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimTolerance;

class KyrIDrwDimTolerance : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwDimTolerance> KyrIDrwDimTolerance_var;
