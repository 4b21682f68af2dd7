#include "KyrIAnnGeometryConnectionProvider.h"

const KyrIID IID_KyrIAnnGeometryConnectionProvider = {
    0x5b1e2c47, 0x8d3a, 0x4f16, {0x9e, 0x52, 0x1a, 0x7c, 0x33, 0xd0, 0x6b, 0x84}};
KyrImplementInterface(KyrIAnnGeometryConnectionProvider, IID_KyrIAnnGeometryConnectionProvider);
