// The older, minimal definition of a dimension to make: its type first (20, no type yet, until set).
#pragma once
#include "KyrDrwDimType.h"

struct KyrDimDefinition {
    KyrDrwDimType type = KyrDrwDimType(20);
};
