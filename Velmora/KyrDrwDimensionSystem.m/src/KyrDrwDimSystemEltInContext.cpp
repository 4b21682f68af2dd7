/*
 * Finds the 2D presentation context of a system by asking the feature's father first, then falling
 * back to the toolbox lookup on the system itself. Success is returned only together with a
 * non-null context.
 */
#include "KyrDrwDimSystemEltInContext.h"

#include "KyrAnnModelToolbox.h"
#include "KyrISpecObject.h"

KyrImplementClass(KyrDrwDimSystemEltInContext, CacheExtension, KyrBaseUnknown, DrwDimSystem);

HRESULT KyrDrwDimSystemEltInContext::GetPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    context = nullptr;
    KyrBaseUnknown* self = GetImpl();
    KyrISpecObject_var feature(self);
    if (!feature) return E_FAIL;
    // The system lives beside its members' owner: that owner places it.
    if (KyrISpecObject_var owner = KyrAdopt(feature->GetFather()); owner) {
        if (KyrIAnnEltInContext_var placed(owner.get());
            placed && SUCCEEDED(placed->GetPresentationContext(context)) && context)
            return S_OK;
    }
    // The owner's attempt may have written to context and still failed, so the fallback starts
    // from null.
    context = nullptr;
    if (FAILED(KyrAnnModelToolbox::Get2DPresentationContext(self, context)) || !context) {
        context = nullptr;
        return E_FAIL;
    }
    return S_OK;
}
