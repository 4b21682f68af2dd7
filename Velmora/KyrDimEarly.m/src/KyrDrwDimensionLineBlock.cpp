// The descriptor table of the structure "DimensionLine".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimensionLine)
