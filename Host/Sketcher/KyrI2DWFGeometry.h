// A 2D wireframe element of a sketch (a line, a circle, a point ...).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DWFGeometry;

class KyrI2DWFGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DWFGeometry> KyrI2DWFGeometry_var;
