/*
 * Defines the interface identifier of an observable view plane and ties it to the class.
 */
#include "KyrIViewPlaneObservable.h"

const KyrIID IID_KyrIViewPlaneObservable = {0xd48e39b1, 0xa96d, 0x4145, {0xb6, 0x1e, 0xa0, 0xd8, 0x0b, 0x09, 0x25, 0x73}};
KyrImplementInterface(KyrIViewPlaneObservable, IID_KyrIViewPlaneObservable);
