/*
 * Defines the identifier of the 2D constraint factory interface and registers it.
 */
#include "KyrI2DConstraintFactory.h"

const KyrIID IID_KyrI2DConstraintFactory = {
    0x3b5e2a13, 0x7c41, 0x4d2e, {0x8a, 0x61, 0x5e, 0x0b, 0x2d, 0x14, 0x9c, 0x04}};
KyrImplementInterface(KyrI2DConstraintFactory, IID_KyrI2DConstraintFactory);
