#include "KyrIDrwDimValueComponent.h"

const KyrIID IID_KyrIDrwDimValueComponent = {
    0x5e1d0301, 0x2301, 0x4b03, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x03, 0x03}};
KyrImplementInterface(KyrIDrwDimValueComponent, IID_KyrIDrwDimValueComponent);
