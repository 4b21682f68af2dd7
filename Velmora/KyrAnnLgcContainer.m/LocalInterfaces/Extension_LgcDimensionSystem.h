// KyrILgcDimensionSystem on the legacy dimension-system element ("Kyr_98_3"): marks the element as a system.
#pragma once
#include "KyrILgcDimensionSystem.h"

class Extension_LgcDimensionSystem : public KyrILgcDimensionSystem {
    KyrDeclareClass;
};
