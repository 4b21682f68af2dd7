/*
 * Defines the duplicator interface's identifier and ties it to the class.
 */
#include "KyrIDftAnnotDuplicator.h"

const KyrIID IID_KyrIDftAnnotDuplicator =
    {0x5e1d0577, 0x0057, 0x4a57, {0x8c, 0x21, 0x57, 0x00, 0x00, 0x57, 0x00, 0x07}};
KyrImplementInterface(KyrIDftAnnotDuplicator, IID_KyrIDftAnnotDuplicator);
