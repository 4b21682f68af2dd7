// The placement of a 2D object: the transformation from its own coordinates to those it is placed in.
#pragma once
#include "KyrMathTransformation2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDibPosition2D;

class KyrIDibPosition2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetPlacement(KyrMathTransformation2D& placement) = 0;
};
typedef KyrSmartPtr<KyrIDibPosition2D> KyrIDibPosition2D_var;
