// A 2D line of the legacy 2D modeler.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_IDMLine2D;

class IDMLine2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<IDMLine2D> IDMLine2D_var;
