/*
 * Defines the interface ID of the drawing container access and implements the interface under it.
 */
#include "KyrIDrwAccessContainer.h"

const KyrIID IID_KyrIDrwAccessContainer = {
    0x6d1f0b04, 0x3c2e, 0x4b11, {0x9a, 0x20, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01}};
KyrImplementInterface(KyrIDrwAccessContainer, IID_KyrIDrwAccessContainer);
