/*
 * Defines the interface ID of the graphic dimension and implements the interface under it.
 */
#include "KyrIDftGraphicDimension.h"

const KyrIID IID_KyrIDftGraphicDimension = {
    0x5e2b9c41, 0x7a03, 0x4d6e, {0x9b, 0x12, 0xc4, 0x8e, 0x35, 0x71, 0xa6, 0x0d}};
KyrImplementInterface(KyrIDftGraphicDimension, IID_KyrIDftGraphicDimension);
