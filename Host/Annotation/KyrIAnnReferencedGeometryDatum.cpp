#include "KyrIAnnReferencedGeometryDatum.h"

const KyrIID IID_KyrIAnnReferencedGeometryDatum = {0xf19d45de, 0xc469, 0x4e97, {0x9c, 0xac, 0x24, 0xf8, 0x72, 0x17, 0x3c, 0x78}};
KyrImplementInterface(KyrIAnnReferencedGeometryDatum, IID_KyrIAnnReferencedGeometryDatum);
