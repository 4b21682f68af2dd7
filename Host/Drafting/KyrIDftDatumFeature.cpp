/*
 * Defines the datum feature interface's identifier, which its header declares extern.
 */
#include "KyrIDftDatumFeature.h"

const KyrIID IID_KyrIDftDatumFeature = {0x0c82e6c4, 0x4ad5, 0x4321, {0x9f, 0xe7, 0x7d, 0x1c, 0x65, 0x75, 0x77, 0x17}};
KyrImplementInterface(KyrIDftDatumFeature, IID_KyrIDftDatumFeature);
