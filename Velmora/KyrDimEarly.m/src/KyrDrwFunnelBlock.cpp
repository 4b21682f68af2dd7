// The descriptor table of the structure "Funnel".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(Funnel)
