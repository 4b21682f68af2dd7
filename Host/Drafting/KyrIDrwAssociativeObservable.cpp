/*
 * Defines the identifier of the associative observable interface and implements the interface
 * under it.
 */
#include "KyrIDrwAssociativeObservable.h"

const KyrIID IID_KyrIDrwAssociativeObservable = {
    0x5e1d0301, 0x2301, 0x4b08, {0x9b, 0x12, 0x00, 0x00, 0x00, 0x18, 0xb0, 0x03}};
KyrImplementInterface(KyrIDrwAssociativeObservable, IID_KyrIDrwAssociativeObservable);
