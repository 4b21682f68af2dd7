// A 3D axis system feature.
#pragma once
#include "KyrMathAxis.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIMf3DAxisSystem;

class KyrIMf3DAxisSystem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetAxis(KyrMathAxis& axis) = 0;
};
typedef KyrSmartPtr<KyrIMf3DAxisSystem> KyrIMf3DAxisSystem_var;
