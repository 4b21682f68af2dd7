#include "KyrIAnnViewLegacyServices.h"

const KyrIID IID_KyrIAnnViewLegacyServices = {
    0xAEA06F13, 0x47EA, 0x4CF5, {0xA8, 0x15, 0x02, 0x14, 0x8D, 0x87, 0x72, 0x5E}};
KyrImplementInterface(KyrIAnnViewLegacyServices, IID_KyrIAnnViewLegacyServices);
