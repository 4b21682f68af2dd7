/*
 * Defines the associative position's identifier; the default operations are written inline in the
 * header.
 */
#include "KyrIDrwAssociativePosition.h"

const KyrIID IID_KyrIDrwAssociativePosition = {
    0xb0d1780f, 0x0b3e, 0x4124, {0x85, 0x2e, 0xd4, 0xa6, 0x69, 0x0f, 0xed, 0x8a}};
KyrImplementInterface(KyrIDrwAssociativePosition, IID_KyrIDrwAssociativePosition);
