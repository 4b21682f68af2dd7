// The activity of a drafting element: a deactivated element keeps its data but is not rebuilt. The activation
// query comes first; the same query with a status and the two requests follow, answered from IsDeactivated and
// refused (E_NOTIMPL) unless an implementer serves them.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIActivateInternal;

class KyrIActivateInternal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Non-zero when the element is deactivated.
    virtual int IsDeactivated() = 0;
    // IsDeactivated into the output: S_OK; E_INVALIDARG for a null output.
    virtual HRESULT GetActivity(int* activity) {
        if (!activity) return E_INVALIDARG;
        *activity = IsDeactivated();
        return S_OK;
    }
    virtual HRESULT Activate() { return E_NOTIMPL; }
    virtual HRESULT Deactivate() { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIActivateInternal> KyrIActivateInternal_var;
