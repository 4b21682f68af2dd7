// A 2D point lying on a curve of a sketch.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DPointOnCurve;

class KyrI2DPointOnCurve : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The curve the point lies on.
    virtual HRESULT GetCurve(KyrBaseUnknown_var& curve) = 0;
};
typedef KyrSmartPtr<KyrI2DPointOnCurve> KyrI2DPointOnCurve_var;
