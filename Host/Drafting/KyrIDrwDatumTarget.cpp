#include "KyrIDrwDatumTarget.h"

const KyrIID IID_KyrIDrwDatumTarget = {0x7b3d91e3, 0x5c20, 0x4a8f, {0x9e, 0x31, 0x0d, 0x6a, 0xb2, 0x4f, 0x88, 0x13}};
KyrImplementDerivedInterface(KyrIDrwDatumTarget, IID_KyrIDrwDatumTarget, KyrIDrwSimpleText);
