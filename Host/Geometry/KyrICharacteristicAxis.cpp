/*
 * Defines the identifier by which an object is asked for this method-less interface.
 */
#include "KyrICharacteristicAxis.h"

const KyrIID IID_KyrICharacteristicAxis = {0x7e2c41a9, 0x3b5d, 0x4f16, {0xa8, 0x0c, 0x59, 0xe3, 0x12, 0x6d, 0xb4, 0x87}};
KyrImplementInterface(KyrICharacteristicAxis, IID_KyrICharacteristicAxis);
