// Exported free functions: a value converted between the model's base units (metres, radians) and the unit of
// a unit code, and the kind of a dimension by its type: drawn on one side only, a length, an angle or a radius.
#pragma once
#include "KyrIDrwDimDimension.h"

// The value times the factor of the unit code; 0.0 for code 9 and any code outside 0 to 12.
double ConvertMKSToUnit(int unit, double value);
// The value divided by the factor of the unit code; 0.0 for code 9 and any code outside 0 to 12.
double ConvertUnitToMKS(int unit, double value);

// 1 for a dimension drawn on one side only (radii, a diameter with one symbol, a chamfer with one extension
// line), else 0; 0 for a null handle.
unsigned char IsASingleSidedDim(KyrIDrwDimDimension_var dimension);
// 0 a length, 1 an angle, 255 neither or no dimension; a chamfer follows its value format.
int IsLengthOrAngleDim(KyrIDrwDimDimension_var dimension);
// 0 a length, 1 an angle, 2 a radius, 255 neither or no dimension.
int IsLengthOrAngleOrRadiusDim(KyrIDrwDimDimension_var dimension);
