/*
 * Defines the chained dimension system's identifier and implements the interface under it.
 */
#include "KyrIDrwChainedDimSystem.h"

const KyrIID IID_KyrIDrwChainedDimSystem = {
    0x971b216d, 0xf8ac, 0x455f, {0xb0, 0x03, 0x5d, 0xbd, 0xbb, 0xef, 0x3e, 0x8c}};
KyrImplementInterface(KyrIDrwChainedDimSystem, IID_KyrIDrwChainedDimSystem);
