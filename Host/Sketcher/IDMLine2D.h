// A 2D line of the legacy 2D modeler.
#pragma once
#include "KyrMathDirection2D.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_IDMLine2D;

class IDMLine2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The line's direction; a line that gives none answers E_NOTIMPL.
    virtual HRESULT GetDirection(KyrMathDirection2D&) { return E_NOTIMPL; }
    // A point the line passes through (a segment's start); a line that gives none answers E_NOTIMPL.
    virtual HRESULT GetOrigin(KyrMathPoint2D&) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<IDMLine2D> IDMLine2D_var;
