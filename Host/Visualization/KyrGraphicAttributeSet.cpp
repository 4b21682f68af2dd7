/*
 * Packs and unpacks colour words with red in the top byte.
 */
#include "KyrGraphicAttributeSet.h"

#include <initializer_list>

void KyrGraphicAttributeSet::SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    // Masking wraps large values instead of refusing them: 300 is stored as 44.
    _color = ((red & 0xFFu) << 24) | ((green & 0xFFu) << 16) | ((blue & 0xFFu) << 8) | (alpha & 0xFFu);
}

void KyrGraphicAttributeSet::GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) const {
    red = _color >> 24;
    green = (_color >> 16) & 0xFFu;
    blue = (_color >> 8) & 0xFFu;
    alpha = _color & 0xFFu;
}

int EncodeRGB(int red, int green, int blue, uint32_t& color) {
    for (int component : {red, green, blue})
        if (component < 0 || component > 255) return 0;
    // The casts keep a red of 128 or more from shifting into a sign bit; 255, 128, 0 gives
    // 0xFF8000FF.
    color = (static_cast<uint32_t>(red) << 24) | (static_cast<uint32_t>(green) << 16) |
            (static_cast<uint32_t>(blue) << 8) | 0xFFu;
    return 1;
}
