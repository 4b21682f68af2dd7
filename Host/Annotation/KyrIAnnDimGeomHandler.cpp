/*
 * Defines the handler base's identifier; the interface itself declares no operations.
 */
#include "KyrIAnnDimGeomHandler.h"

const KyrIID IID_KyrIAnnDimGeomHandler = {0x5b0e9d2a, 0x41c7, 0x4f0e, {0x9a, 0x63, 0x2d, 0x18, 0x7e, 0x55, 0xc1, 0x04}};
KyrImplementInterface(KyrIAnnDimGeomHandler, IID_KyrIAnnDimGeomHandler);
