// The descriptor table of the structure "DimChamfValue".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(DimChamfValue)
