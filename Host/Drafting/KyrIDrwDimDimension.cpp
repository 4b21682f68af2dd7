#include "KyrIDrwDimDimension.h"

const KyrIID IID_KyrIDrwDimDimension = {0x5e1d0301, 0x2301, 0x4b05, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x03, 0x05}};
KyrImplementInterface(KyrIDrwDimDimension, IID_KyrIDrwDimDimension);
