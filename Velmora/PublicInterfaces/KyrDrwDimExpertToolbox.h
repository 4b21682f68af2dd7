// Services of the dimension expert shared with other subsystems.
#pragma once
#include "KyrSmartPtr.h"

class KyrDrwDimExpertToolbox {
public:
    // The base-interface handle of an interface pointer: null for a null pointer or an object that does not
    // answer the base interface, otherwise a handle holding one reference.
    static KyrBaseUnknown_var GetBaseUnknownVar(KyrBaseUnknown* object);
    // How far the geometric parents of a dimension (or of a geometry connection) are available: -1 nothing to
    // judge, 0 a dimension without geometry link, 1 not available, 2, 3 or 6 every parent alike (availability
    // 1, 2 or 5; a draw item counts as 1, a connector on furtive geometry as 1 in mode 1 and 2 otherwise), 4
    // unlike parents, 5 a link that is no geometry connection or a dimension of creation type 0 or 6.
    static int AreParentsAvailable(KyrBaseUnknown* object, int mode);
};
