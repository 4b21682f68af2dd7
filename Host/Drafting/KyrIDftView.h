// A generative drafting view.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftView;

class KyrIDftView : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Its generative view; E_FAIL with null when it has none.
    virtual HRESULT GetGenView(KyrBaseUnknown_var& genView) = 0;
};
typedef KyrSmartPtr<KyrIDftView> KyrIDftView_var;
