#include "KyrELgcAnnKinds.h"

// The leaders of "DrwDatumFeature" are anchored as kind 9.
KyrImplementLgcLeadersAnchorKind(KyrEDrwDatumFeatureAnnLeadersAnchor, "DrwDatumFeature", 9)
