// The diagnostic of a 2D constraint (whether the sketch solves it); a modification notification names it when
// only the diagnostic changed.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DCstDiagnostic;

class KyrI2DCstDiagnostic : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The diagnosis value (5: not solved, 0: solved without being constrained, others: constrained); E_FAIL with
    // the value untouched unless the constraint knows it.
    virtual HRESULT GetDiagnosis(int& /*value*/) { return E_FAIL; }
};
typedef KyrSmartPtr<KyrI2DCstDiagnostic> KyrI2DCstDiagnostic_var;
