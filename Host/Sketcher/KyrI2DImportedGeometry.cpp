/*
 * Defines the identifier of the imported geometry interface and registers it.
 */
#include "KyrI2DImportedGeometry.h"

const KyrIID IID_KyrI2DImportedGeometry = {
    0xd7db3d66, 0x53e6, 0x4300, {0x8f, 0x95, 0xb6, 0xaa, 0x59, 0x1c, 0x91, 0x55}};
KyrImplementInterface(KyrI2DImportedGeometry, IID_KyrI2DImportedGeometry);
