// The constraint modeler's internal view of a constraint: the feature that implements it, whose type name tells
// the kind of measure (KyrCstVal_Type_CylinderRadius ...).
#pragma once
#include "KyrISpecObject.h"

extern const KyrIID IID_KyrICstInternal;

class KyrICstInternal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrISpecObject_var GetCstFeature() = 0;
};
typedef KyrSmartPtr<KyrICstInternal> KyrICstInternal_var;
