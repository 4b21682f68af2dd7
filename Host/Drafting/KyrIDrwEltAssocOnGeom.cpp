#include "KyrIDrwEltAssocOnGeom.h"

const KyrIID IID_KyrIDrwEltAssocOnGeom = {0xf37cd300, 0x5292, 0x4729, {0xa1, 0x8c, 0xd2, 0x7e, 0xc4, 0x9d, 0x64, 0x09}};
KyrImplementInterface(KyrIDrwEltAssocOnGeom, IID_KyrIDrwEltAssocOnGeom);
