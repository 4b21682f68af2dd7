#include "PLMIOmbVirtualObjectDescriptor.h"

const KyrIID IID_PLMIOmbVirtualObjectDescriptor = {
    0x5e1d0201, 0x2816, 0x4a0f, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x16, 0x0f}};
KyrImplementInterface(PLMIOmbVirtualObjectDescriptor, IID_PLMIOmbVirtualObjectDescriptor);
