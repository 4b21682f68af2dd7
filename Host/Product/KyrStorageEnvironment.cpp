#include "KyrStorageEnvironment.h"

KyrImplementClass(KyrStorageEnvironment, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(Pdmx1, Implementation, KyrStorageEnvironment, KyrNull);
KyrImplementClass(Vaultra5, Implementation, KyrStorageEnvironment, KyrNull);
