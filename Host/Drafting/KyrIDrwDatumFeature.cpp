/*
 * Implements the datum feature interface as one derived from the simple text interface.
 */
#include "KyrIDrwDatumFeature.h"

const KyrIID IID_KyrIDrwDatumFeature = {0x7b3d91e2, 0x5c20, 0x4a8f, {0x9e, 0x31, 0x0d, 0x6a, 0xb2, 0x4f, 0x88, 0x12}};
KyrImplementDerivedInterface(KyrIDrwDatumFeature, IID_KyrIDrwDatumFeature, KyrIDrwSimpleText);
