// A feature as a geometrical element: the body of its result.
#pragma once
#include "KyrBody.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIMmiUseGeometricalElement;

class KyrIMmiUseGeometricalElement : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The body of the feature's result: S_OK; E_FAIL, null, without result.
    virtual HRESULT GetBodyResult(KyrBody_var& body) = 0;
};
typedef KyrSmartPtr<KyrIMmiUseGeometricalElement> KyrIMmiUseGeometricalElement_var;
