#include "KyrDrwCstTxt.h"

const KyrDrwCstTxt SymbolList[] = {
    {"<DIAMETER>", "\xE2\x8C\x80"},    // diameter sign
    {"<DEGREE>", "\xC2\xB0"},          // degree sign
    {"<PLUSMINUS>", "\xC2\xB1"},       // plus-minus sign
    {"<SQUARE>", "\xE2\x96\xA1"},      // square
    {"<COUNTERBORE>", "\xE2\x8C\xB4"}, // counterbore
    {"<DEPTH>", "\xE2\x86\xA7"},       // depth
};
const int SymbolListSize = sizeof SymbolList / sizeof SymbolList[0];
