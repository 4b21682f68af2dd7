/*
 * Defines the interface's identifier; the header's extern declaration gives this const external
 * linkage.
 */
#include "KyrIAnnDimensionLineForeshortened.h"

const KyrIID IID_KyrIAnnDimensionLineForeshortened = {
    0x2d8b61f4, 0x9a35, 0x4c7e, {0xb1, 0x64, 0x5f, 0x20, 0x8c, 0xe9, 0x7a, 0x03}};
KyrImplementInterface(KyrIAnnDimensionLineForeshortened, IID_KyrIAnnDimensionLineForeshortened);
