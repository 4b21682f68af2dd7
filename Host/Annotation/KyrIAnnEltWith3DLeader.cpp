#include "KyrIAnnEltWith3DLeader.h"

const KyrIID IID_KyrIAnnEltWith3DLeader = {
    0x1d12cfb1, 0xa3a6, 0x4952, {0xa8, 0xbc, 0x35, 0x2e, 0x70, 0xe0, 0xf2, 0x6a}};
KyrImplementInterface(KyrIAnnEltWith3DLeader, IID_KyrIAnnEltWith3DLeader);
