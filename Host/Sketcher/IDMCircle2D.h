// A 2D circle (or arc of circle) of the legacy 2D modeler.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_IDMCircle2D;

class IDMCircle2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The circle's centre and radius; a circle that gives none answers E_NOTIMPL.
    virtual HRESULT GetCenter(KyrMathPoint2D&) { return E_NOTIMPL; }
    virtual HRESULT GetRadius(double&) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<IDMCircle2D> IDMCircle2D_var;
