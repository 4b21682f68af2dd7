#include "KyrIDrwDressUpFactory.h"

const KyrIID IID_KyrIDrwDressUpFactory = {0xb7303c8a, 0xb0a0, 0x4e5b, {0x9b, 0xa0, 0xba, 0xe0, 0x90, 0xbe, 0xd4, 0x35}};
KyrImplementInterface(KyrIDrwDressUpFactory, IID_KyrIDrwDressUpFactory);
