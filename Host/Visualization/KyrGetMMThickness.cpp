#include "KyrGetMMThickness.h"

namespace {
// Pen widths first, then steps of a quarter millimetre.
const float kPens[] = {0.13f, 0.18f, 0.25f, 0.35f, 0.5f, 0.7f, 1.0f, 1.4f, 2.0f};
}  // namespace

float KyrGetMMThickness(int index, int) {
    if (index < 1 || index > KyrThicknessCount) return 0.0f;
    if (index <= 9) return kPens[index - 1];
    return 2.0f + 0.25f * static_cast<float>(index - 9);
}
