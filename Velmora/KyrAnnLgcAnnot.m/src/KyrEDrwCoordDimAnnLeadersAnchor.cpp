#include "KyrELgcAnnKinds.h"

// The leaders of "DrwCoordDimension" are anchored as kind 1.
KyrImplementLgcLeadersAnchorKind(KyrEDrwCoordDimAnnLeadersAnchor, "DrwCoordDimension", 1)
