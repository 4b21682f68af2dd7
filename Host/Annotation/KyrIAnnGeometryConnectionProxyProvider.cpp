#include "KyrIAnnGeometryConnectionProxyProvider.h"

const KyrIID IID_KyrIAnnGeometryConnectionProxyProvider = {
    0xcec1c920, 0xa0d7, 0x44ae, {0x88, 0x2c, 0x4a, 0x98, 0xce, 0x63, 0xc3, 0x3f}};
KyrImplementInterface(KyrIAnnGeometryConnectionProxyProvider, IID_KyrIAnnGeometryConnectionProxyProvider);
