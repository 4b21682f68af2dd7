// The result scope of a feature: the body its computation produced.
#pragma once
#include "KyrBody.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIMfScopeAccess;

class KyrIMfScopeAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The feature's current result (null: none).
    virtual KyrBody_var GetResultBody() = 0;
    // Forgets the current result.
    virtual void ClearResult() = 0;
    // Takes the body as the feature's result: S_OK; E_INVALIDARG for null.
    virtual HRESULT SetResultBody(KyrBody* body) = 0;
};
typedef KyrSmartPtr<KyrIMfScopeAccess> KyrIMfScopeAccess_var;
