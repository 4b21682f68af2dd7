#include "KyrPrdInstancePath.h"

KyrImplementClass(KyrPrdInstancePath, Implementation, KyrBaseUnknown, KyrNull);
