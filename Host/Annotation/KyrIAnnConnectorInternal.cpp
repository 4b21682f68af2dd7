/*
 * Defines the identifier that serves as the mark, since the interface adds no operations.
 */
#include "KyrIAnnConnectorInternal.h"

const KyrIID IID_KyrIAnnConnectorInternal = {
    0x5e1d0201, 0x2206, 0x4a57, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x57, 0x01}};
KyrImplementInterface(KyrIAnnConnectorInternal, IID_KyrIAnnConnectorInternal);
