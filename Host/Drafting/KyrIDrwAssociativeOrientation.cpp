#include "KyrIDrwAssociativeOrientation.h"

const KyrIID IID_KyrIDrwAssociativeOrientation = {
    0xeeaa7f88, 0x4792, 0x413f, {0xb3, 0x0f, 0xae, 0x1d, 0xca, 0xed, 0x4c, 0x1c}};
KyrImplementInterface(KyrIDrwAssociativeOrientation, IID_KyrIDrwAssociativeOrientation);
