// Services of the dimension expert shared with other subsystems.
#pragma once
#include "KyrAnnAssociativity.h"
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
    // Stores one associativity record on a constraint: its six words in "DfAssocData1Int", its four reals in
    // "DfAssocData1Double" (each list created, or emptied, first). E_UNEXPECTED for a constraint that is no
    // feature or whose lists cannot be had (nothing written).
    static HRESULT PutAssoDataToCst(const KyrAnnAssociativity& associativity, KyrBaseUnknown* constraint);
    // Stores two records of a distance-like dimension: both point codes, both parameters as whole numbers when
    // either point code is 5 (a parameter that is not finite or beyond the integer range is stored as 0 and
    // reported), and the first parameter as the only real when the first point code is 10.
    static HRESULT PutTwoAssoDataToCst(const KyrAnnAssociativity& first, const KyrAnnAssociativity& second,
                                       KyrBaseUnknown* constraint);
};
