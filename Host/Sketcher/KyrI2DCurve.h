// A 2D curve of a sketch: its orientation and its end points (sketch points).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DCurve;

class KyrI2DCurve : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 0 when the curve runs from its start to its end, non-zero when reversed.
    virtual int GetOrientation() = 0;
    virtual HRESULT GetStartPoint(KyrBaseUnknown_var& point) = 0;
    virtual HRESULT GetEndPoint(KyrBaseUnknown_var& point) = 0;
};
typedef KyrSmartPtr<KyrI2DCurve> KyrI2DCurve_var;
