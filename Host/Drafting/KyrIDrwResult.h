// The computed result of a view.
#pragma once
#include "KyrIHlrView.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwResult;

class KyrIDrwResult : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Its hidden-line-removal view; null when it has none.
    virtual KyrIHlrView_var GetHlrView() = 0;
};
typedef KyrSmartPtr<KyrIDrwResult> KyrIDrwResult_var;
