// How the extension lines reach their data: the lines early object (the extension itself) and the dimension (the
// grandfather of that early object), shared by the sources of the extension lines.
#pragma once
#include "KyrDibTolerances.h"
#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrDrwDimExtensionLine.h"

// The lines early object; null without a report when the extension does not answer it.
KyrIEarlySpec_var ExtensionLinesEarly(KyrDrwDimExtensionLine* lines);
// The lines early object with the block selected; null after an internal check when there is none.
KyrIEarlySpec_var ExtensionLineBlockOf(KyrDrwDimExtensionLine* lines, const char* block);
// The lines early object, which every registered extension extends: a fatal fault when it is missing.
KyrIEarlySpec_var RequiredExtensionLinesEarly(KyrDrwDimExtensionLine* lines);
// The dimension of the lines early object; null without a report when a link is missing.
KyrIDrwDimDimension_var DimensionOfExtensionLines(KyrDrwDimExtensionLine* lines);
// The same: a fatal fault when the early object is no feature or has no dimension.
KyrIDrwDimDimension_var RequiredDimensionOfExtensionLines(KyrDrwDimExtensionLine* lines);
