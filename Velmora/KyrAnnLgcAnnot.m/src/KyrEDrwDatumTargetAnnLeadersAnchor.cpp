#include "KyrELgcAnnKinds.h"

// The leaders of "DrwDatumTarget" are anchored as kind 1.
KyrImplementLgcLeadersAnchorKind(KyrEDrwDatumTargetAnnLeadersAnchor, "DrwDatumTarget", 1)
