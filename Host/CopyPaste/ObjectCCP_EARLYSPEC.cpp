/*
 * Registers the class under ObjectCCP_SPEC, whose behaviour it takes over unchanged.
 */
#include "ObjectCCP_EARLYSPEC.h"

KyrImplementClass(ObjectCCP_EARLYSPEC, Implementation, ObjectCCP_SPEC, KyrNull);
