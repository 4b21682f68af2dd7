// The descriptor table of the structure "DimValueComponent".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimValueComponent)
