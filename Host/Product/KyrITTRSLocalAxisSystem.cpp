/*
 * Defines the axis system interface's identifier, made visible to other files by the header's
 * extern.
 */
#include "KyrITTRSLocalAxisSystem.h"

const KyrIID IID_KyrITTRSLocalAxisSystem = {
    0xfe3c156d, 0xd15a, 0x4fe8, {0xb4, 0x54, 0xe9, 0x19, 0x41, 0x2f, 0x76, 0xba}};
KyrImplementInterface(KyrITTRSLocalAxisSystem, IID_KyrITTRSLocalAxisSystem);
