#include "KyrIAnnGeometryConnectionSynchroMediator.h"

const KyrIID IID_KyrIAnnGeometryConnectionSynchroMediator = {
    0x2f84c6b1, 0x5e09, 0x4d73, {0xb8, 0x3e, 0x61, 0xa0, 0x2c, 0x97, 0x45, 0xd8}};
KyrImplementInterface(KyrIAnnGeometryConnectionSynchroMediator, IID_KyrIAnnGeometryConnectionSynchroMediator);
