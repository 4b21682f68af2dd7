/*
 * Defines the cumulated dimension system's identifier and implements the interface under it.
 */
#include "KyrIDrwCumulatedDimSystem.h"

const KyrIID IID_KyrIDrwCumulatedDimSystem = {
    0x50a10111, 0x2816, 0x4a50, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x50, 0x11, 0x04}};
KyrImplementInterface(KyrIDrwCumulatedDimSystem, IID_KyrIDrwCumulatedDimSystem);
