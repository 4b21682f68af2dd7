#include "KyrELgcAnnKinds.h"

// "DrwCoordDimension" is isolated as kind 10.
KyrImplementLgcIsolateKind(KyrEDrwCoordDimensionAnnIsolate, "DrwCoordDimension", 10)
