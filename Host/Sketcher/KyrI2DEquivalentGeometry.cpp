/*
 * Defines the identifier of the equivalent geometry interface and registers it.
 */
#include "KyrI2DEquivalentGeometry.h"

const KyrIID IID_KyrI2DEquivalentGeometry = {
    0x5c2e91d4, 0x37a0, 0x4b6f, {0x9e, 0x12, 0x6d, 0x48, 0xa3, 0x0b, 0x71, 0xe5}};
KyrImplementInterface(KyrI2DEquivalentGeometry, IID_KyrI2DEquivalentGeometry);
