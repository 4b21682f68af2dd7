// An element of a drawing that knows the drafting standard it follows (a drawing container answers its
// drawing's standard).
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

class KyrIDftStandard;

extern const KyrIID IID_KyrIDftElementWithStandard;

class KyrIDftElementWithStandard : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // The element's current standard (caller's reference). S_OK with null when the element's drawing has no
    // standard, E_FAIL when the element has no drawing, E_INVALIDARG for a null output.
    virtual HRESULT GetStandard(KyrIDftStandard** standard) = 0;
};
typedef KyrSmartPtr<KyrIDftElementWithStandard> KyrIDftElementWithStandard_var;
