/*
 * Defines the interface's identifier and passes it to the macro implementing
 * KyrIDrwStackedDimSystem.
 */
#include "KyrIDrwStackedDimSystem.h"

const KyrIID IID_KyrIDrwStackedDimSystem = {
    0xb2f2a964, 0x4392, 0x4147, {0x8e, 0x7b, 0xb8, 0xd0, 0xd4, 0x81, 0x5b, 0x48}};
KyrImplementInterface(KyrIDrwStackedDimSystem, IID_KyrIDrwStackedDimSystem);
