/*
 * Defines the interface identifier of feature synchronisation and ties it to the class.
 */
#include "KyrISpecSynchronize.h"

const KyrIID IID_KyrISpecSynchronize = {0x6d1f0a04, 0x3c2e, 0x4b11, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x05, 0x01}};
KyrImplementInterface(KyrISpecSynchronize, IID_KyrISpecSynchronize);
