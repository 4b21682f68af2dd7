#include "KyrIDrwEltWithLeader.h"

const KyrIID IID_KyrIDrwEltWithLeader = {0x2207674c, 0x26f4, 0x4dff, {0x8f, 0xbe, 0x30, 0x51, 0xaa, 0xb0, 0xa6, 0x0f}};
KyrImplementInterface(KyrIDrwEltWithLeader, IID_KyrIDrwEltWithLeader);
