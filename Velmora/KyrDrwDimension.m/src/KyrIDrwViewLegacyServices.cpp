#include "KyrIDrwViewLegacyServices.h"

const KyrIID IID_KyrIDrwViewLegacyServices = {
    0x91c4e6a2, 0x3b7d, 0x4f08, {0xa5, 0x6e, 0x1d, 0x02, 0x8c, 0x73, 0xb9, 0x4f}};
KyrImplementInterface(KyrIDrwViewLegacyServices, IID_KyrIDrwViewLegacyServices);
