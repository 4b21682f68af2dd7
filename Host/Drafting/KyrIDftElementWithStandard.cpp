/*
 * Defines the identifier of the interface through which an element gives its standard.
 */
#include "KyrIDftElementWithStandard.h"

const KyrIID IID_KyrIDftElementWithStandard = {
    0x7a9c0901, 0x1301, 0x4a09, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x09, 0x01}};
KyrImplementInterface(KyrIDftElementWithStandard, IID_KyrIDftElementWithStandard);
