/*
 * Gives the one definition of the identifier that the header declares extern.
 */
#include "KyrIDimRepresentation.h"

const KyrIID IID_KyrIDimRepresentation = {
    0x7a2e9c14, 0x0b61, 0x4d3f, {0x95, 0x0e, 0x2c, 0x84, 0x1b, 0x6a, 0xf3, 0x27}};
KyrImplementInterface(KyrIDimRepresentation, IID_KyrIDimRepresentation);
