// A 2D point lying on a curve of a sketch.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DPointOnCurve;

class KyrI2DPointOnCurve : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The curve the point lies on.
    virtual HRESULT GetCurve(KyrBaseUnknown_var& curve) = 0;
    // Places the point at that ratio of the curve's length (0 its start, 1 its end); E_NOTIMPL for a point that
    // cannot be moved.
    virtual HRESULT SetRatio(double) { return E_NOTIMPL; }
    // The ratio the point stands at; E_NOTIMPL for a point that gives none.
    virtual HRESULT GetRatio(double&) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrI2DPointOnCurve> KyrI2DPointOnCurve_var;
