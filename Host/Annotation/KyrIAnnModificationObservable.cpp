#include "KyrIAnnModificationObservable.h"

const KyrIID IID_KyrIAnnModificationObservable = {
    0xf81280db, 0xeadd, 0x4528, {0xb7, 0xed, 0x88, 0x8d, 0x04, 0xd6, 0x4a, 0xcc}};
KyrImplementInterface(KyrIAnnModificationObservable, IID_KyrIAnnModificationObservable);
