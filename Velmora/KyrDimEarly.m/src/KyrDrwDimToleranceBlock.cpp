// The descriptor table of the structure "DimTolerance".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimTolerance)
