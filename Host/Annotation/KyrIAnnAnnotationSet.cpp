/*
 * Defines the annotation set's interface identifier; its operations stay pure virtual.
 */
#include "KyrIAnnAnnotationSet.h"

const KyrIID IID_KyrIAnnAnnotationSet = {0xfe82a2c0, 0x5876, 0x46b1, {0x9d, 0x18, 0x50, 0x20, 0xa8, 0x71, 0x48, 0xe8}};
KyrImplementInterface(KyrIAnnAnnotationSet, IID_KyrIAnnAnnotationSet);
