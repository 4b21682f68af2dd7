// The diagnostic of a 2D constraint (whether the sketch solves it); a modification notification names it when
// only the diagnostic changed.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DCstDiagnostic;

class KyrI2DCstDiagnostic : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DCstDiagnostic> KyrI2DCstDiagnostic_var;
