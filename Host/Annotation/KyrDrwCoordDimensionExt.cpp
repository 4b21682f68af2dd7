#include "KyrDrwCoordDimensionExt.h"

KyrImplementClass(KyrDrwCoordDimensionExt, DataExtension, KyrDrwTextAdapter, KyrNull);
