/*
 * Defines the identifier that KyrPLMReference::QueryOwnInterface compares to hand out its manager
 * side.
 */
#include "KyrIHvzAssemblyManager.h"

const KyrIID IID_KyrIHvzAssemblyManager = {0xd4a8172c, 0x39e5, 0x4f61, {0xaa, 0x90, 0x57, 0x1b, 0xc3, 0x6d, 0x08, 0xe4}};
KyrImplementInterface(KyrIHvzAssemblyManager, IID_KyrIHvzAssemblyManager);
