// The 2D wireframe factory of a sketch: new geometry drawn in it.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DWFFactory;

class KyrI2DWFFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new line from start to end, drawn in the sketch.
    virtual HRESULT CreateLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end, KyrBaseUnknown_var& line) = 0;
    // A new point there, in the sketch; a factory that makes none answers E_NOTIMPL with null.
    virtual HRESULT CreatePoint(const KyrMathPoint2D& at, KyrBaseUnknown_var& point) {
        (void)at;
        point = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrI2DWFFactory> KyrI2DWFFactory_var;
