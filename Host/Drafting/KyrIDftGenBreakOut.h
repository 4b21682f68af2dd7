// A break-out of a generated view: its two planes.
#pragma once
#include "KyrMathPlane.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftGenBreakOut;

class KyrIDftGenBreakOut : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetPlanes(KyrMathPlane& first, KyrMathPlane& second) = 0;
};
typedef KyrSmartPtr<KyrIDftGenBreakOut> KyrIDftGenBreakOut_var;
