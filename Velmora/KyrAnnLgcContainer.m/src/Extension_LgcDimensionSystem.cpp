/*
 * Implements Extension_LgcDimensionSystem as a cache extension of "Kyr_98_3", with no methods
 * defined here.
 */
#include "Extension_LgcDimensionSystem.h"

KyrImplementClass(Extension_LgcDimensionSystem, CacheExtension, KyrBaseUnknown, Kyr_98_3);
