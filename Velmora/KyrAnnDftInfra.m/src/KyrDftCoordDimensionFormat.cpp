/*
 * Registers the coordinate dimension's format property as a cache extension of DftCoordDimension.
 */
#include "KyrDftCoordDimensionFormat.h"

KyrImplementClass(KyrDftCoordDimensionFormat, CacheExtension, KyrBaseUnknown, DftCoordDimension);

KyrDftCoordDimensionFormat::KyrDftCoordDimensionFormat() : KyrAnnFormatProperty("DftCoordDimFormatProperty") {}
