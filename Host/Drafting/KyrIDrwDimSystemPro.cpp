#include "KyrIDrwDimSystemPro.h"

const KyrIID IID_KyrIDrwDimSystemPro = {0x5d0e2a71, 0x93c4, 0x4f1b, {0x8e, 0x27, 0x1a, 0x6c, 0x4b, 0xd3, 0x90, 0x5e}};
KyrImplementInterface(KyrIDrwDimSystemPro, IID_KyrIDrwDimSystemPro);
