// The descriptor table of the structure "DimMath".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimMath)
