#include "KyrIDrwMappingTable.h"

const KyrIID IID_KyrIDrwMappingTable = {
    0x7a9c0901, 0x1302, 0x4a09, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x09, 0x02}};
KyrImplementInterface(KyrIDrwMappingTable, IID_KyrIDrwMappingTable);
