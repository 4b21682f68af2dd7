// The descriptor table of the structure "DimensionStyle".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimensionStyle)
