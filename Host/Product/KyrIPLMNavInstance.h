// An instance of a product structure: a reference placed in the reference that aggregates it.
#pragma once
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPLMNavInstance;

class KyrIPLMNavInstance : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The reference that aggregates the instance (null when none): S_OK; E_FAIL without one.
    virtual HRESULT GetAggregatingReference(KyrBaseUnknown_var& reference) = 0;
    // The reference the instance places: S_OK; E_FAIL without one.
    virtual HRESULT GetInstantiatedReference(KyrBaseUnknown_var& reference) = 0;
    // Where the instance places its reference in the aggregating one. S_OK.
    virtual HRESULT GetPlacement(KyrMathTransformation& placement) = 0;
};
typedef KyrSmartPtr<KyrIPLMNavInstance> KyrIPLMNavInstance_var;
