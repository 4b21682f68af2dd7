/*
 * Supplies the storage and value of the leader interface's identifier.
 */
#include "KyrIDftElementWithLeader.h"

const KyrIID IID_KyrIDftElementWithLeader = {0x1f6c2d84, 0xe3a9, 0x4c57, {0xb0, 0x6e, 0x42, 0x9d, 0x1a, 0x73, 0xc5, 0x08}};
KyrImplementInterface(KyrIDftElementWithLeader, IID_KyrIDftElementWithLeader);
