/*
 * Defines the one identifier by which the 3D context interface is known.
 */
#include "KyrIDft3DViewContext.h"

const KyrIID IID_KyrIDft3DViewContext = {0xb2d84e17, 0x5c3a, 0x4f60, {0x8e, 0x21, 0xd4, 0x7b, 0x90, 0x3c, 0x1a, 0x65}};
KyrImplementInterface(KyrIDft3DViewContext, IID_KyrIDft3DViewContext);
