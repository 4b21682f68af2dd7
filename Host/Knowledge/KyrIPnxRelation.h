// A knowledge relation (a formula) driving a parameter.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPnxRelation;

class KyrIPnxRelation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIPnxRelation> KyrIPnxRelation_var;
