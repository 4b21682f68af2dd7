/*
 * Gives modeler objects their class identity, directly under KyrBaseUnknown.
 */
#include "KyrGkxObject.h"

KyrImplementClass(KyrGkxObject, Implementation, KyrBaseUnknown, KyrNull);
