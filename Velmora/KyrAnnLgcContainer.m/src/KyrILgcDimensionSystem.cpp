/*
 * Defines the identifier of KyrILgcDimensionSystem and implements the interface under it.
 */
#include "KyrILgcDimensionSystem.h"

const KyrIID IID_KyrILgcDimensionSystem = {
    0x2B553FD3, 0x8343, 0x4F5C, {0xA6, 0xC8, 0x4E, 0xBE, 0xA6, 0xE9, 0x7A, 0x1D}};
KyrImplementInterface(KyrILgcDimensionSystem, IID_KyrILgcDimensionSystem);
