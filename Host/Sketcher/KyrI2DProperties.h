// The display properties of a 2D element; a modification notification names it when only they changed.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DProperties;

class KyrI2DProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DProperties> KyrI2DProperties_var;
