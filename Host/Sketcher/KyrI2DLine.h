// A 2D line of a sketch or a drawing (a 2D wireframe element).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DLine;

class KyrI2DLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DLine> KyrI2DLine_var;
