// A 2D ellipse (or arc of ellipse) of the legacy 2D modeler.
#pragma once
#include "KyrMathDirection2D.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_IDMEllipse2D;

class IDMEllipse2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The ellipse's centre; its major direction with the major and minor radii. An ellipse that gives none
    // answers E_NOTIMPL.
    virtual HRESULT GetCenter(KyrMathPoint2D&) { return E_NOTIMPL; }
    virtual HRESULT GetAxes(KyrMathDirection2D&, double&, double&) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<IDMEllipse2D> IDMEllipse2D_var;
