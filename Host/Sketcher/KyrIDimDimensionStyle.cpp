/*
 * Defines the identifier of the dimension style interface and registers it.
 */
#include "KyrIDimDimensionStyle.h"

const KyrIID IID_KyrIDimDimensionStyle = {0xfef19879, 0x6ba6, 0x4257, {0xbe, 0x6f, 0x6f, 0x95, 0xcb, 0xee, 0xa8, 0xad}};
KyrImplementInterface(KyrIDimDimensionStyle, IID_KyrIDimDimensionStyle);
