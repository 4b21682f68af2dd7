// The descriptor table of the structure "DimValueInstance".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimValueInstance)
