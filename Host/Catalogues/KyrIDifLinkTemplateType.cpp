/*
 * Holds the single definition of this interface's identifier, which the header declares extern.
 */
#include "KyrIDifLinkTemplateType.h"

const KyrIID IID_KyrIDifLinkTemplateType = {
    0xf93cfb57, 0x46ad, 0x4481, {0x9f, 0xdb, 0x3e, 0x03, 0xac, 0x24, 0x64, 0x61}};
KyrImplementInterface(KyrIDifLinkTemplateType, IID_KyrIDifLinkTemplateType);
