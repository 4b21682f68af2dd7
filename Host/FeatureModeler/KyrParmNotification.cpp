/*
 * Supplies the class definition that ties KyrParmNotification to its base KyrNotification.
 */
#include "KyrParmNotification.h"

KyrImplementClass(KyrParmNotification, Implementation, KyrNotification, KyrNull);
