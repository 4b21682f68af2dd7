// A 2D direction element of a sketch or a drawing (an axis direction, say): a parent a dimension may measure along.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DDirection;

class KyrI2DDirection : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DDirection> KyrI2DDirection_var;
