#include "KyrIDrwThread.h"

const KyrIID IID_KyrIDrwThread = {0x2c61d0a4, 0x9e37, 0x4b15, {0xa8, 0x02, 0x5f, 0x3b, 0xc4, 0x71, 0x96, 0x0e}};
const KyrIID IID_KyrIGenDrwDelete = {0x8b14e7f2, 0x05ac, 0x4d6e, {0x93, 0x27, 0xe1, 0x4a, 0x0c, 0xb8, 0x5d, 0x73}};
const KyrIID IID_KyrIDrwDressUpComponents = {
    0x51f9a3c8, 0x7d20, 0x4e84, {0xb6, 0x3d, 0x28, 0x90, 0xfe, 0x17, 0x4c, 0xa5}};
KyrImplementInterface(KyrIDrwThread, IID_KyrIDrwThread);
KyrImplementInterface(KyrIGenDrwDelete, IID_KyrIGenDrwDelete);
KyrImplementInterface(KyrIDrwDressUpComponents, IID_KyrIDrwDressUpComponents);

void* KyrDrwThreadStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwThread) return static_cast<KyrIDrwThread*>(this);
    if (iid == IID_KyrIGenDrwDelete && answersDeletion) return static_cast<KyrIGenDrwDelete*>(this);
    if (iid == IID_KyrIAnnEltInContext && context) return static_cast<KyrIAnnEltInContext*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}
