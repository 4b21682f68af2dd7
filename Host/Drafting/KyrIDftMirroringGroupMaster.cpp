#include "KyrIDftMirroringGroupMaster.h"

const KyrIID IID_KyrIDftMirroringGroup = {0x5b0e7c21, 0x3f4a, 0x4d8e, {0x9a, 0x61, 0x0c, 0x2d, 0x7e, 0x43, 0xb1, 0x58}};
KyrImplementInterface(KyrIDftMirroringGroup, IID_KyrIDftMirroringGroup);
const KyrIID IID_KyrIDftMirroringGroupMaster = {
    0x8c4f2a93, 0x61d0, 0x4b27, {0xb5, 0x3e, 0x92, 0x17, 0xa4, 0x0f, 0x6c, 0xd1}};
KyrImplementInterface(KyrIDftMirroringGroupMaster, IID_KyrIDftMirroringGroupMaster);
