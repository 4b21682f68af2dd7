#include "KyrIAnnSettingsProvider.h"

const KyrIID IID_KyrIAnnSettingsProvider = {
    0x3f6c2a91, 0x5d04, 0x4b7e, {0x8a, 0x13, 0x6e, 0x29, 0xc1, 0x57, 0x0d, 0xb2}};
KyrImplementInterface(KyrIAnnSettingsProvider, IID_KyrIAnnSettingsProvider);
