// How the dimension line reaches its data: the lines early object (the line itself), the dimension early object
// (its father) and the dimension (its grandfather).
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrIEarlySpec.h"

// The dimension of a dimension line, given any interface of the line or of its lines early object: the
// grandfather of its spec object, seen as a dimension. A null argument or a missing link fails an internal check
// and answers null.
KyrIDrwDimDimension_var GetDimensionOfDimLine(KyrBaseUnknown* line);

// The dimension early object of a dimension line (the father of its spec object); null without a report when a
// link is missing.
KyrIEarlySpec_var GetDimensionEarlyOfDimLine(KyrBaseUnknown* line);

// The lines early object of a dimension line (the line itself) with the named block selected. Every registered
// line extends one, so a line that does not answer it is a fatal fault.
KyrIEarlySpec_var GetLinesBlockOfDimLine(KyrBaseUnknown* line, const char* block);
// Foreshortening: the lines early object of a dimension line with one of its blocks selected; null after an
// internal check when the line is no early object or has no such block.
KyrIEarlySpec_var SelectLinesBlock(KyrBaseUnknown* line, const char* block);
