#include "KyrIDrivingDimServices.h"

// {228B99C7-C577-4BEE-9AFD-AA93F830D383}
const KyrIID IID_KyrIDrivingDimServices = {
    0x228b99c7, 0xc577, 0x4bee, {0x9a, 0xfd, 0xaa, 0x93, 0xf8, 0x30, 0xd3, 0x83}};
KyrImplementInterface(KyrIDrivingDimServices, IID_KyrIDrivingDimServices);
