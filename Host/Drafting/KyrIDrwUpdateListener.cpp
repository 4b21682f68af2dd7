#include "KyrIDrwUpdateListener.h"

const KyrIID IID_KyrIDrwUpdateListener = {0x86df30ba, 0xee2f, 0x4189, {0xa2, 0x3b, 0xfa, 0xf5, 0xe8, 0xfe, 0x2c, 0xc6}};
KyrImplementInterface(KyrIDrwUpdateListener, IID_KyrIDrwUpdateListener);
