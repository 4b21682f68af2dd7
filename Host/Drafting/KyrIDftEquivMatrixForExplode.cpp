/*
 * Defines the identifier of the interface that moves elements copied from a ditto.
 */
#include "KyrIDftEquivMatrixForExplode.h"

const KyrIID IID_KyrIDftEquivMatrixForExplode = {
    0xf63801d6, 0x3708, 0x4e57, {0x95, 0x85, 0xe6, 0x08, 0xc9, 0x41, 0x20, 0x76}};
KyrImplementInterface(KyrIDftEquivMatrixForExplode, IID_KyrIDftEquivMatrixForExplode);
