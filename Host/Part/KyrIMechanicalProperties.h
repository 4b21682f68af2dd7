// The mechanical properties of a part body: its first operation tells whether the body is hidden from drawings
// (non-zero when it is).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIMechanicalProperties;

class KyrIMechanicalProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int IsHiddenInDrawings() = 0;
};
typedef KyrSmartPtr<KyrIMechanicalProperties> KyrIMechanicalProperties_var;
