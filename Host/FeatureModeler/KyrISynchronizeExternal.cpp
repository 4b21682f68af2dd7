#include "KyrISynchronizeExternal.h"

const KyrIID IID_KyrISynchronizeExternal = {0x6d2a9f14, 0x3c57, 0x4b8e, {0xa1, 0x09, 0x7e, 0x52, 0xc4, 0x3b, 0x90, 0x2d}};
KyrImplementInterface(KyrISynchronizeExternal, IID_KyrISynchronizeExternal);
