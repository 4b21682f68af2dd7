/*
 * Defines the interface identifier of view operator observers and ties it to their class.
 */
#include "KyrIViewOperatorsObserver.h"

const KyrIID IID_KyrIViewOperatorsObserver = {0x8e2c3981, 0x5d67, 0x4124, {0xa5, 0x80, 0xed, 0x55, 0x86, 0xa4, 0x9b, 0x26}};
KyrImplementInterface(KyrIViewOperatorsObserver, IID_KyrIViewOperatorsObserver);
