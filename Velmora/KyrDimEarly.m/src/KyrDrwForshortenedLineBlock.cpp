// The descriptor table of the structure "ForshortenedLine".
#include "KyrDimEarlyAttrTableDefinition.h"

KyrDimEarlyDefineTable(ForshortenedLine)
