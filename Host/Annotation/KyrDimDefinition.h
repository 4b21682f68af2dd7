// The older, minimal definition of a dimension to make: its type first (20, no type yet, until set).
#pragma once
#include "KyrDrwDimType.h"

struct KyrDimDefinition {
    KyrDrwDimType type = KyrDrwDimType(20);
    // Whether the dimension shows half of what it measures (a half-dimension: 1), 0 until set.
    int halfDimMode = 0;
    // A chamfer's number of parents (2 or 3), representation type (2 one extension line, 3 two) and value format
    // (1 "Length", 2 "Length * Length", 3 "Length * Angle", 4 "Angle * Length"); 0 until set.
    int nbParents = 0;
    int chamferRepType = 0;
    int chamferValFormat = 0;
};
