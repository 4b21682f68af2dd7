// An element placed in a 2D presentation context (a view): the context it belongs to.
#pragma once
#include "KyrIAnn2DPresentationContext.h"

extern const KyrIID IID_KyrIAnnEltInContext;

class KyrIAnnEltInContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The context, or a failure with a null handle.
    virtual HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) = 0;
};
typedef KyrSmartPtr<KyrIAnnEltInContext> KyrIAnnEltInContext_var;
