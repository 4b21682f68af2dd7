// A link object: its root assembly-side element and the features it holds.
#pragma once
#include "KyrHvzIterator.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHvzBase;

class KyrIHvzBase : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The root element: S_OK; S_FALSE, null, without one.
    virtual HRESULT GetRootElement(KyrBaseUnknown_var& root) = 0;
    virtual HRESULT SetRootElement(KyrBaseUnknown* root) = 0;
    virtual HRESULT ClearRootElement() = 0;
    // The features it holds that answer the interface (the first and last arguments 0): S_OK; E_INVALIDARG for
    // a null identifier.
    virtual HRESULT ListFeatures(KyrHvzIterator_var& list, int scope, const KyrIID* iid, int flags) = 0;
};
typedef KyrSmartPtr<KyrIHvzBase> KyrIHvzBase_var;
