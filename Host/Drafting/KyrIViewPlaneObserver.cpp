/*
 * Defines the interface identifier of view plane observers and ties it to their class.
 */
#include "KyrIViewPlaneObserver.h"

const KyrIID IID_KyrIViewPlaneObserver = {0x9571e12b, 0x042a, 0x4e85, {0x8d, 0x59, 0xb6, 0x8f, 0xad, 0x72, 0x95, 0xe2}};
KyrImplementInterface(KyrIViewPlaneObserver, IID_KyrIViewPlaneObserver);
