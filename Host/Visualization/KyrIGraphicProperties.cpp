/*
 * Defines the interface identifier of KyrIGraphicProperties and binds the interface to it.
 */
#include "KyrIGraphicProperties.h"

const KyrIID IID_KyrIGraphicProperties = {0x5e1d0575, 0x0057, 0x4a57, {0x8c, 0x21, 0x57, 0x00, 0x00, 0x57, 0x00, 0x05}};
KyrImplementInterface(KyrIGraphicProperties, IID_KyrIGraphicProperties);
