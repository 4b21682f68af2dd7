/*
 * Defines the roughness interface's identifier and implements it as derived from
 * KyrIDrwSimpleText.
 */
#include "KyrIDrwRough.h"

const KyrIID IID_KyrIDrwRough = {0x8a02d6e4, 0x71c9, 0x4b35, {0xb4, 0x6f, 0x2e, 0x91, 0xd8, 0x3a, 0x05, 0x7c}};
// The third argument has to stay the base class that the header declares.
KyrImplementDerivedInterface(KyrIDrwRough, IID_KyrIDrwRough, KyrIDrwSimpleText);
