#include "KyrIDrwDetailCallout.h"

const KyrIID IID_KyrIDrwDetailCallout = {0x78601019, 0xbec3, 0x4514, {0x85, 0xbc, 0xb2, 0x40, 0x9e, 0x36, 0x83, 0xbe}};
KyrImplementInterface(KyrIDrwDetailCallout, IID_KyrIDrwDetailCallout);
