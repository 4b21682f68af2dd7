#include "KyrIAnnEltInContext.h"

const KyrIID IID_KyrIAnnEltInContext = {0x6e21c9d7, 0x1f3a, 0x4b85, {0x9c, 0x60, 0x27, 0xd4, 0x18, 0xa3, 0x5b, 0x9e}};
KyrImplementInterface(KyrIAnnEltInContext, IID_KyrIAnnEltInContext);
