// The descriptor table of the structure "ExtensionLine".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(ExtensionLine)
