/*
 * Defines the identifier that queries for this access interface compare against.
 */
#include "KyrIMmiGeometryAccess.h"

const KyrIID IID_KyrIMmiGeometryAccess = {0x3f6b91c4, 0x5a0e, 0x4d7b, {0x92, 0x1c, 0x6e, 0x40, 0xa8, 0x13, 0xd5, 0x81}};
KyrImplementInterface(KyrIMmiGeometryAccess, IID_KyrIMmiGeometryAccess);
