// A 2D point of the legacy 2D modeler.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_IDMPoint2D;

class IDMPoint2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The point's coordinates; a point that gives none answers E_NOTIMPL.
    virtual HRESULT GetCoordinates(KyrMathPoint2D&) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<IDMPoint2D> IDMPoint2D_var;
