#include "KyrIDrwGDT.h"

const KyrIID IID_KyrIDrwGDT = {0x5c1e9a72, 0x3d4b, 0x4f80, {0x9e, 0x21, 0x6a, 0xb3, 0x07, 0xc4, 0x58, 0xd2}};
KyrImplementDerivedInterface(KyrIDrwGDT, IID_KyrIDrwGDT, KyrIDrwAnnotationComponent);
