#include "KyrIDrwLeaderAttachment.h"

const KyrIID IID_KyrIDrwLeaderAttachment = {
    0x6b9adf54, 0xaf59, 0x4d1e, {0xb2, 0x71, 0x2c, 0x3b, 0x89, 0xae, 0x21, 0x8c}};
KyrImplementInterface(KyrIDrwLeaderAttachment, IID_KyrIDrwLeaderAttachment);
