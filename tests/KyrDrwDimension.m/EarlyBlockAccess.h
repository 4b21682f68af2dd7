// The early objects of a test dimension as the host stores them: each access selects its block first, so that
// the tests read and write what the dimension line keeps.
#pragma once
#include "DimensionBuilder.h"

// The lines early object with the block selected.
inline KyrIEarlySpec* LinesBlock(const TestDimension& dimension, const char* block) {
    dimension.linesEarly->SelectBlock(block);
    return dimension.linesEarly.get();
}

// The dimension early object with the block selected.
inline KyrIEarlySpec* DimensionBlock(const TestDimension& dimension, const char* block) {
    dimension.dimensionEarly->SelectBlock(block);
    return dimension.dimensionEarly.get();
}
