// Sketch geometry placed in a view: once its view is set, a 2D element answers KyrIAnnEltInContext with that
// view's 2D presentation context.
#pragma once
#include "KyrIAnnEltInContext.h"

class KyrSketchEltInContext : public KyrIAnnEltInContext {
public:
    // The view's presentation context: S_OK with it; E_FAIL, null, without a view or when the view answers none.
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override;

protected:
    // The element's view, null when none is set.
    virtual KyrBaseUnknown_var ContextView() = 0;
    // The interface, when asked for it and a view is set.
    void* QueryContextInterface(const KyrIID& iid);
};
