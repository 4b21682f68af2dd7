/*
 * Defines the identifier under which KyrPLMReference hands out its navigation side.
 */
#include "KyrIPLMNavReference.h"

const KyrIID IID_KyrIPLMNavReference = {0x3b51c0de, 0x7a21, 0x4e19, {0x8c, 0x02, 0x51, 0x6e, 0x0b, 0x44, 0x9a, 0x22}};
KyrImplementInterface(KyrIPLMNavReference, IID_KyrIPLMNavReference);
