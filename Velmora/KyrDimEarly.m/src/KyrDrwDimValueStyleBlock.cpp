// The descriptor table of the structure "DimValueStyle".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimValueStyle)
