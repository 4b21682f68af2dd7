/*
 * Holds the class implementation macro; the anchor's methods are inline.
 */
#include "KyrAnnLeaderAnchor.h"

KyrImplementClass(KyrAnnLeaderAnchor, Implementation, KyrBaseUnknown, KyrNull);
