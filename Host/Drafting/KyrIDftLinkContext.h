// The context the drafting links of a generated dimension are built in: two inputs of the link building and the
// products on the path to the 3D elements.
#pragma once
#include "KyrIPrdObject.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftLinkContext;

class KyrIDftLinkContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetLinkInputs(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second,
                                  KyrListValKyrIPrdObject_var& products) = 0;
};
typedef KyrSmartPtr<KyrIDftLinkContext> KyrIDftLinkContext_var;
