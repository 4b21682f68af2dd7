// The generative part of a drafting view.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftGenView;

class KyrIDftGenView : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetRelatedObject(KyrBaseUnknown_var& object) = 0;
};
typedef KyrSmartPtr<KyrIDftGenView> KyrIDftGenView_var;
