#include "KyrIDrwGenerationData.h"

const KyrIID IID_KyrIDrwGenerationData = {0xb80b98ef, 0x28e7, 0xa076, {0x0d, 0xd0, 0x40, 0x9d, 0x6f, 0x10, 0x85, 0x71}};
KyrImplementInterface(KyrIDrwGenerationData, IID_KyrIDrwGenerationData);
