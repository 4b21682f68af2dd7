// A 2D circle of a sketch (a 2D wireframe element).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DCircle;

class KyrI2DCircle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DCircle> KyrI2DCircle_var;
