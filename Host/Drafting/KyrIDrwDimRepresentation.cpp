#include "KyrIDrwDimRepresentation.h"

const KyrIID IID_KyrIDrwDimRepresentation = {
    0x0c8f3e61, 0x9d24, 0x4b5a, {0xb1, 0x7e, 0x63, 0x2f, 0x90, 0x4d, 0x1a, 0xe8}};
KyrImplementInterface(KyrIDrwDimRepresentation, IID_KyrIDrwDimRepresentation);
