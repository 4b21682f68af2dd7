#include "KyrIDrwDimDimensionLineLinear.h"

#include "KyrIDrwDimDimensionLineForshortened.h"

const KyrIID IID_KyrIDrwDimDimensionLineLinear = {
    0x4e7a2c91, 0x3b6d, 0x4f08, {0xa2, 0x5c, 0x91, 0x0e, 0x7d, 0x33, 0xc4, 0x16}};
KyrImplementDerivedInterface(KyrIDrwDimDimensionLineLinear, IID_KyrIDrwDimDimensionLineLinear,
                             KyrIDrwDimDimensionLine);
