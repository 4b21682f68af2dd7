#include "KyrIInstanceAttributes.h"

const KyrIID IID_KyrIInstanceAttributes = {0x6b7e28a0, 0x1666, 0x4d28, {0x9a, 0x28, 0x00, 0x00, 0x00, 0x28, 0x16, 0x02}};
KyrImplementInterface(KyrIInstanceAttributes, IID_KyrIInstanceAttributes);
