// An element that stands for the characteristic axis of a revolution shape (its cells are faces).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrICharacteristicAxis;

class KyrICharacteristicAxis : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrICharacteristicAxis> KyrICharacteristicAxis_var;
