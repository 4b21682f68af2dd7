/*
 * Defines the interface's identifier and passes it to the macro implementing
 * KyrIDrwNumericalProperties.
 */
#include "KyrIDrwNumericalProperties.h"

const KyrIID IID_KyrIDrwNumericalProperties = {
    0x5e1d0201, 0x2206, 0x4a02, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x06, 0x02}};
KyrImplementInterface(KyrIDrwNumericalProperties, IID_KyrIDrwNumericalProperties);
