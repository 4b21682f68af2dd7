#include "KyrISketchExternalReferences.h"

const KyrIID IID_KyrISketchExternalReferences = {
    0x8c2f41d7, 0x5e60, 0x4b39, {0xb2, 0x1a, 0x94, 0x0e, 0x7d, 0x35, 0xc8, 0x62}};
KyrImplementInterface(KyrISketchExternalReferences, IID_KyrISketchExternalReferences);
