/*
 * Gives the root notification class its meta class, directly under KyrBaseUnknown.
 */
#include "KyrNotification.h"

KyrImplementClass(KyrNotification, Implementation, KyrBaseUnknown, KyrNull);
