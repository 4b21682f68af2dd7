#include "KyrIDrwDimTolerance.h"

const KyrIID IID_KyrIDrwDimTolerance = {0x5e1d0301, 0x2301, 0x4b0d, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x03, 0x0d}};
KyrImplementInterface(KyrIDrwDimTolerance, IID_KyrIDrwDimTolerance);
