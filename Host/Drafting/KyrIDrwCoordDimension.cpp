/*
 * Implements the coordinate dimension interface as derived, naming the simple text interface as
 * its base.
 */
#include "KyrIDrwCoordDimension.h"

const KyrIID IID_KyrIDrwCoordDimension = {0x52e80c3a, 0x0b7f, 0x4e96, {0xa4, 0x1d, 0x63, 0x9c, 0x2f, 0x85, 0x17, 0xeb}};
KyrImplementDerivedInterface(KyrIDrwCoordDimension, IID_KyrIDrwCoordDimension, KyrIDrwSimpleText);
