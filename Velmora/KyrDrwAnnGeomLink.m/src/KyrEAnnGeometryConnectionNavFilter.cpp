#include "KyrEAnnGeometryConnectionNavFilter.h"

KyrImplementClass(KyrEAnnGeometryConnectionNavFilter, DataExtension, KyrBaseUnknown, AnnGeometryConnection);
