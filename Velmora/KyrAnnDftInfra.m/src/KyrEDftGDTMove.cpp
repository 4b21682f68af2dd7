#include "KyrEDftGDTMove.h"

KyrImplementClass(KyrEDftGDTMove, DataExtension, KyrBaseUnknown, DftGDT);
