// The descriptor table of the structure "ExtensionLineGap".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(ExtensionLineGap)
