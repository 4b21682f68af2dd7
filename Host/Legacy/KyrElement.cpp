#include "KyrElement.h"

KyrImplementClass(KyrElement, Implementation, KyrBaseUnknown, KyrNull);
