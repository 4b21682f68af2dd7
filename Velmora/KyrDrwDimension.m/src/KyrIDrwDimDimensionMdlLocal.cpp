#include "KyrIDrwDimDimensionMdlLocal.h"

const KyrIID IID_KyrIDrwDimDimensionMdlLocal = {
    0x1a7c5e93, 0x4d28, 0x4b6f, {0x8e, 0x31, 0xc9, 0x04, 0x5b, 0xa2, 0x7d, 0x16}};
KyrImplementInterface(KyrIDrwDimDimensionMdlLocal, IID_KyrIDrwDimDimensionMdlLocal);
