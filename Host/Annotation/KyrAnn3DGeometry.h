// The 3D geometry of an annotated element: the element it stands for.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnn3DGeometry {
public:
    KyrBaseUnknown_var element;
};
