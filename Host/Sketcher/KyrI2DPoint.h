// A 2D point element of a sketch or a drawing.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DPoint;

class KyrI2DPoint : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DPoint> KyrI2DPoint_var;
