#include "KyrSketchEltInContext.h"

HRESULT KyrSketchEltInContext::GetPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    KyrBaseUnknown_var view = ContextView();
    context = KyrIAnn2DPresentationContext_var(view.get());
    return context ? S_OK : E_FAIL;
}

void* KyrSketchEltInContext::QueryContextInterface(const KyrIID& iid) {
    // Only the view's presence is tested here, so GetPresentationContext can still fail when that
    // view answers no presentation context.
    if (iid == IID_KyrIAnnEltInContext && ContextView()) return static_cast<KyrIAnnEltInContext*>(this);
    return nullptr;
}
