// The foreshortened-line test for a caller that holds the dimension's line already.
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"

namespace KyrDrwForshortenOfLine {
// KyrDrwForshortenServices::GetForshortenInfoIfForshorten with the dimension's line (the linear line the dimension
// answers, not null) given rather than asked again.
KyrIDrwDimDimensionLineForshortened_var InfoIfForshorten(KyrIDrwDimDimension* dimension,
                                                          KyrIDrwDimDimensionLineLinear* line);
}  // namespace KyrDrwForshortenOfLine
