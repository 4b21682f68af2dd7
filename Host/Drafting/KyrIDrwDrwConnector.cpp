#include "KyrIDrwDrwConnector.h"

const KyrIID IID_KyrIDrwDrwConnector = {0x5c2e91a7, 0x3d48, 0x4b6f, {0x8e, 0x17, 0xa4, 0x60, 0xd9, 0x2b, 0x73, 0x05}};
KyrImplementInterface(KyrIDrwDrwConnector, IID_KyrIDrwDrwConnector);
