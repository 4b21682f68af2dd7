/*
 * Defines the standard interface's identifier, shared through the header's extern declaration.
 */
#include "KyrIAnnotationStandard.h"

const KyrIID IID_KyrIAnnotationStandard = {
    0x5e1d0201, 0x2201, 0x4a06, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x02, 0x06}};
KyrImplementInterface(KyrIAnnotationStandard, IID_KyrIAnnotationStandard);
