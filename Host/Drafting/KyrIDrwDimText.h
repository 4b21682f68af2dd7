// The texts around the value of a dimension (their operations come with the value texts).
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimText;

class KyrIDrwDimText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwDimText> KyrIDrwDimText_var;
