// The descriptor table of the structure "DimensionInstance".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimensionInstance)
