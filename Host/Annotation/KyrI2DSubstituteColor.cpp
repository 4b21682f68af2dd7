#include "KyrI2DSubstituteColor.h"

const KyrIID IID_KyrI2DSubstituteColor = {0x4a6f9c4d, 0x7475, 0x4c70, {0xbf, 0x00, 0x72, 0x25, 0x11, 0x1b, 0x8f, 0x3d}};
KyrImplementInterface(KyrI2DSubstituteColor, IID_KyrI2DSubstituteColor);
