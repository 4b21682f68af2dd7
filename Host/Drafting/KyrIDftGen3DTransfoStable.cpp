/*
 * Defines the identifier of the interface that gives the stable 3D transformation.
 */
#include "KyrIDftGen3DTransfoStable.h"

const KyrIID IID_KyrIDftGen3DTransfoStable = {0x3b9a0e41, 0x72c4, 0x4d0e, {0x8f, 0x11, 0x5a, 0x2e, 0x60, 0x01, 0x3d, 0x77}};
KyrImplementInterface(KyrIDftGen3DTransfoStable, IID_KyrIDftGen3DTransfoStable);
