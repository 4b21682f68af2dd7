/*
 * Defines the identifier of the associative reference interface and implements the interface under
 * it.
 */
#include "KyrIDrwAssociativeReference.h"

const KyrIID IID_KyrIDrwAssociativeReference =
    {0x5e1d0578, 0x0057, 0x4a57, {0x8c, 0x21, 0x57, 0x00, 0x00, 0x57, 0x00, 0x08}};
KyrImplementInterface(KyrIDrwAssociativeReference, IID_KyrIDrwAssociativeReference);
