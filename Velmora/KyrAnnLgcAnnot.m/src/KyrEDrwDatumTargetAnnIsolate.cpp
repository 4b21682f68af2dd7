#include "KyrELgcAnnKinds.h"

// "DrwDatumTarget" is isolated as kind 3.
KyrImplementLgcIsolateKind(KyrEDrwDatumTargetAnnIsolate, "DrwDatumTarget", 3)
