/*
 * Registers the drafting element behaviour on DftCoordDimension as a cache extension.
 */
#include "KyrDftCoordDimensionDrwElement.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrDftCoordDimensionDrwElement, CacheExtension, KyrBaseUnknown, "DftCoordDimension");
