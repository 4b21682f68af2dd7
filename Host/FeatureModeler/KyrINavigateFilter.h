// What the host asks of an object when it navigates the feature tree: whether it is shown.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrINavigateFilter;

class KyrINavigateFilter : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual bool Evaluate() = 0;
};
typedef KyrSmartPtr<KyrINavigateFilter> KyrINavigateFilter_var;
