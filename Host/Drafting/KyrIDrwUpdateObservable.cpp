#include "KyrIDrwUpdateObservable.h"

const KyrIID IID_KyrIDrwUpdateObservable = {0xd180da00, 0x0e1b, 0x4262, {0xbf, 0x40, 0x39, 0x95, 0xea, 0x77, 0x96, 0x51}};
KyrImplementInterface(KyrIDrwUpdateObservable, IID_KyrIDrwUpdateObservable);
