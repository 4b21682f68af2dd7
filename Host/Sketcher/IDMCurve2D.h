// A 2D curve of the legacy 2D modeler.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_IDMCurve2D;

class IDMCurve2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The parameters of the curve's start and end.
    virtual HRESULT GetParamExtremities(double& start, double& end) = 0;
};
typedef KyrSmartPtr<IDMCurve2D> IDMCurve2D_var;
