#include "KyrIDrwDimDimensionLine.h"

const KyrIID IID_KyrIDrwDimDimensionLine = {
    0x5e1d0301, 0x2301, 0x4b07, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x03, 0x07}};
KyrImplementInterface(KyrIDrwDimDimensionLine, IID_KyrIDrwDimDimensionLine);
