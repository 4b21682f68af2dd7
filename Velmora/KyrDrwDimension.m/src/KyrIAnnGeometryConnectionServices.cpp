#include "KyrIAnnGeometryConnectionServices.h"

const KyrIID IID_KyrIAnnGeometryConnectionServices = {
    0x23a10004, 0x6c0f, 0x4d2e, {0x8a, 0x51, 0x00, 0x00, 0x00, 0x23, 0xa1, 0x04}};
KyrImplementInterface(KyrIAnnGeometryConnectionServices, IID_KyrIAnnGeometryConnectionServices);
