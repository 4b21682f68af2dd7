#include "KyrIDrwDimSystemMdl.h"

const KyrIID IID_KyrIDrwDimSystemMdl = {0xc9399700, 0xcc5b, 0x4ba9, {0xb1, 0x88, 0x82, 0xa4, 0xbc, 0x48, 0xa5, 0xd8}};
KyrImplementInterface(KyrIDrwDimSystemMdl, IID_KyrIDrwDimSystemMdl);
