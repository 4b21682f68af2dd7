#include "KyrIAnnAnnotableElt.h"

const KyrIID IID_KyrIAnnAnnotableElt = {0x3b6f0a52, 0x91d4, 0x4c2e, {0x8a, 0x17, 0x5e, 0x02, 0x6c, 0x41, 0xd9, 0x03}};
KyrImplementInterface(KyrIAnnAnnotableElt, IID_KyrIAnnAnnotableElt);
