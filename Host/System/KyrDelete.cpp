#include "KyrDelete.h"

KyrImplementClass(KyrDelete, Implementation, KyrNotification, KyrNull);
KyrImplementClass(KyrDeleteNotification, Implementation, KyrNotification, KyrNull);
