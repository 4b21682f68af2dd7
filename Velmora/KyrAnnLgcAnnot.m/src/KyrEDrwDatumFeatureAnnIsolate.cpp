#include "KyrELgcAnnKinds.h"

// "DrwDatumFeature" is isolated as kind 2.
KyrImplementLgcIsolateKind(KyrEDrwDatumFeatureAnnIsolate, "DrwDatumFeature", 2)
