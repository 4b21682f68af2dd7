/*
 * Defines the interface identifier of a feature's geometrical element and ties it to the class.
 */
#include "KyrIMmiUseGeometricalElement.h"

const KyrIID IID_KyrIMmiUseGeometricalElement = {0x93d0c5b4, 0x1a6e, 0x42f9, {0x8e, 0x27, 0xd4, 0x51, 0x0b, 0x6c, 0xa3, 0x9e}};
KyrImplementInterface(KyrIMmiUseGeometricalElement, IID_KyrIMmiUseGeometricalElement);
