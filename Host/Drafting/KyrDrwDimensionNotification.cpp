/*
 * Registers the notification class as an implementation derived from KyrNotification.
 */
#include "KyrDrwDimensionNotification.h"

KyrImplementClass(KyrDrwDimensionNotification, Implementation, KyrNotification, KyrNull);
