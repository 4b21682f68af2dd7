// Services of the dimension expert shared with other subsystems.
#pragma once
#include "KyrSmartPtr.h"

class KyrDrwDimExpertToolbox {
public:
    // The base-interface handle of an interface pointer: null for a null pointer or an object that does not
    // answer the base interface, otherwise a handle holding one reference.
    static KyrBaseUnknown_var GetBaseUnknownVar(KyrBaseUnknown* object);
};
