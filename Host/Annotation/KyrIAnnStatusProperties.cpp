#include "KyrIAnnStatusProperties.h"

const KyrIID IID_KyrIAnnStatusProperties = {
    0x5e1d0201, 0x2816, 0x4a11, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x16, 0x11}};
KyrImplementInterface(KyrIAnnStatusProperties, IID_KyrIAnnStatusProperties);
