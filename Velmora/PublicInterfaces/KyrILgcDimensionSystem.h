// Marker interface of a legacy dimension-system element ("Kyr_98_3"); it declares no operation.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrILgcDimensionSystem;

class KyrILgcDimensionSystem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrILgcDimensionSystem> KyrILgcDimensionSystem_var;
