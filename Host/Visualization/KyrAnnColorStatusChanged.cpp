#include "KyrAnnColorStatusChanged.h"

KyrImplementClass(KyrAnnColorStatusChanged, Implementation, KyrNotification, KyrNull);
