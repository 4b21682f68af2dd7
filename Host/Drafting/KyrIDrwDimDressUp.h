// The dress-up of the value of a dimension (its operations come with the value dress-up).
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimDressUp;

class KyrIDrwDimDressUp : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwDimDressUp> KyrIDrwDimDressUp_var;
