/*
 * Defines the mediator interface's identifier and passes it to the implementing macro.
 */
#include "KyrIDrwParmLinksMediator.h"

const KyrIID IID_KyrIDrwParmLinksMediator = {
    0x5e1d0203, 0x2816, 0x4a0e, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x16, 0x10}};
KyrImplementInterface(KyrIDrwParmLinksMediator, IID_KyrIDrwParmLinksMediator);
