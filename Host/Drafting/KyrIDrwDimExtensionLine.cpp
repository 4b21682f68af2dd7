#include "KyrIDrwDimExtensionLine.h"

const KyrIID IID_KyrIDrwDimExtensionLine = {
    0x5e1d0301, 0x2301, 0x4b08, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x03, 0x08}};
KyrImplementInterface(KyrIDrwDimExtensionLine, IID_KyrIDrwDimExtensionLine);
