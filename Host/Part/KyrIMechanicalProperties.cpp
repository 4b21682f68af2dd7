/*
 * Defines the interface's identifier and hands it to KyrImplementInterface.
 */
#include "KyrIMechanicalProperties.h"

const KyrIID IID_KyrIMechanicalProperties = {0x6d1f0d21, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x21, 0x01}};
KyrImplementInterface(KyrIMechanicalProperties, IID_KyrIMechanicalProperties);
