// The descriptor table of the structure "DimCumulate".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimCumulate)
