#include "KyrIDrwDimFakeComponent.h"

const KyrIID IID_KyrIDrwDimFakeComponent = {
    0x5e1d0301, 0x2301, 0x4b02, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x03, 0x02}};
KyrImplementInterface(KyrIDrwDimFakeComponent, IID_KyrIDrwDimFakeComponent);
