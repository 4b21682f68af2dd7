// The rows of the host font table, shared by the font table and the drafting font list.
#pragma once
#include <cstdint>

struct KyrFontRow {
    const char* name;       // full font name
    const char* shortName;  // name of the family
    int style;              // 0 regular, 1 italic, 2 bold, 3 bold italic
    int listType;           // 1 proportional stroke font, 2 fixed-width stroke font, 3 outline font
    const char* file;
    int16_t yMin, yMax, xMin, xMax;
    unsigned char weight, slant;
    int rendering;  // outline fonts: 0 filled, 1 hollow
};

// The rows in table order, and their number.
const KyrFontRow* KyrFontRows(int& count);
