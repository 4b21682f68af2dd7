// What a feature is in 3D, asked by the host's modeler: each question answers S_OK for yes, E_FAIL for no.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIMf3DBehavior;

class KyrIMf3DBehavior : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT IsShape() = 0;
    virtual HRESULT IsDatum() = 0;
    virtual HRESULT IsWireframe() = 0;
    virtual HRESULT IsSolid() = 0;
};
typedef KyrSmartPtr<KyrIMf3DBehavior> KyrIMf3DBehavior_var;
