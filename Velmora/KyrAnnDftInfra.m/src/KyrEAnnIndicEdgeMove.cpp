#include "KyrEAnnIndicEdgeMove.h"

KyrImplementClass(KyrEAnnIndicEdgeMove, DataExtension, KyrBaseUnknown, AnnIndicatorEdge);
