/*
 * Defines the interface ID of the mirroring axis and implements the interface under it.
 */
#include "KyrIDftMirroringAxis.h"

const KyrIID IID_KyrIDftMirroringAxis = {0x3b8d51e2, 0x7c40, 0x4a96, {0x8e, 0x15, 0xd2, 0x4f, 0x09, 0xa7, 0x63, 0xc1}};
KyrImplementInterface(KyrIDftMirroringAxis, IID_KyrIDftMirroringAxis);
