#include "KyrIDrwDimExtensionLineLinear.h"

const KyrIID IID_KyrIDrwDimExtensionLineLinear = {
    0x5e1d0302, 0x2302, 0x4b08, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x03, 0x09}};
KyrImplementDerivedInterface(KyrIDrwDimExtensionLineLinear, IID_KyrIDrwDimExtensionLineLinear, KyrIDrwDimExtensionLine);
