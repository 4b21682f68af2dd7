// The base of every object of the current geometric modeler (cells, curves, surfaces): callers tell such
// geometry from legacy geometry by the class kind "KyrGkxObject".
#pragma once
#include "KyrBaseUnknown.h"

class KyrGkxObject : public virtual KyrBaseUnknown {
    KyrDeclareClass;
};
