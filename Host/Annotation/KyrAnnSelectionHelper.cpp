/*
 * Ties the holder of a picked path element into the object model.
 */
#include "KyrAnnSelectionHelper.h"

KyrImplementClass(KyrAnnSelectionHelper, Implementation, KyrBaseUnknown, KyrNull);
