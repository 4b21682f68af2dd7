#include "KyrIDrwDimDimensionMdl.h"

const KyrIID IID_KyrIDrwDimDimensionMdl = {
    0x5e1d0301, 0x2301, 0x4b06, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x03, 0x06}};
KyrImplementInterface(KyrIDrwDimDimensionMdl, IID_KyrIDrwDimDimensionMdl);
