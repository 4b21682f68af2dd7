#include "KyrIDrwDimDimensionLineForshortened.h"

const KyrIID IID_KyrIDrwDimDimensionLineForshortened = {
    0x91c4e3a7, 0x6d2f, 0x4b51, {0x8e, 0x07, 0x3a, 0xd9, 0x42, 0x6b, 0x1f, 0xc8}};
KyrImplementDerivedInterface(KyrIDrwDimDimensionLineForshortened, IID_KyrIDrwDimDimensionLineForshortened,
                             KyrIDrwDimDimensionLine);
