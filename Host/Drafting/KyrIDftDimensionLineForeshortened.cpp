/*
 * Gives the foreshortened line interface its identifier, defined once for all including files.
 */
#include "KyrIDftDimensionLineForeshortened.h"

const KyrIID IID_KyrIDftDimensionLineForeshortened = {
    0x3b7e90d2, 0x61ac, 0x4f58, {0x8e, 0x24, 0xd0, 0x1b, 0x7f, 0x93, 0x5c, 0x46}};
KyrImplementInterface(KyrIDftDimensionLineForeshortened, IID_KyrIDftDimensionLineForeshortened);
