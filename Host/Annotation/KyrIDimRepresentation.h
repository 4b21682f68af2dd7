// The representation of a 3D dimension (a dimension of a 3D annotation set) as the legacy dimension factory
// reads it to build a drafting dimension from it.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrDimMath.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDimRepresentation;

class KyrIDimRepresentation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The dimension math of the dimension at that index: S_OK, or a failure with the math left as it was.
    virtual HRESULT GetDimMath(int /*index*/, KyrDimMath& /*math*/) { return E_FAIL; }
};
typedef KyrSmartPtr<KyrIDimRepresentation> KyrIDimRepresentation_var;
