#include "KyrIAnnWeldAnnotable.h"

const KyrIID IID_KyrIAnnWeldAnnotable = {0xa9c60e9b, 0x88ba, 0x4c19, {0x92, 0x5f, 0x2f, 0x5d, 0x6e, 0x81, 0xb5, 0x94}};
KyrImplementInterface(KyrIAnnWeldAnnotable, IID_KyrIAnnWeldAnnotable);
