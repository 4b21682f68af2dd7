#include "KyrIAnnProjectedGeom.h"

const KyrIID IID_KyrIAnnProjectedGeom = {0x1d36de86, 0xf91a, 0x481a, {0xb6, 0x19, 0x42, 0x5c, 0x99, 0x8e, 0x12, 0x1f}};
KyrImplementInterface(KyrIAnnProjectedGeom, IID_KyrIAnnProjectedGeom);
