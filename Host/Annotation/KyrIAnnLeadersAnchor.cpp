#include "KyrIAnnLeadersAnchor.h"

const KyrIID IID_KyrIAnnLeadersAnchor = {0x96639300, 0x5c2b, 0x40e7, {0x9a, 0x81, 0x9b, 0xb2, 0x1f, 0x1c, 0xe9, 0x7f}};
KyrImplementInterface(KyrIAnnLeadersAnchor, IID_KyrIAnnLeadersAnchor);
