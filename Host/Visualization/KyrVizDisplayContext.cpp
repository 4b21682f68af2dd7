/*
 * Answers line thicknesses from the context's own table if it has one: with three entries, index 3
 * reads slot 2 and index 4 gives 0.
 */
#include "KyrVizDisplayContext.h"

#include "KyrGetMMThickness.h"

float KyrVizDisplayContext::GetThicknessInMM(int index) const {
    if (index < 1 || index > KyrThicknessCount) return 0.0f;
    if (_thicknesses.empty()) return KyrGetMMThickness(index, 1);
    return static_cast<size_t>(index) <= _thicknesses.size() ? _thicknesses[static_cast<size_t>(index - 1)] : 0.0f;
}
