/*
 * Defines the one identifier by which objects are asked for KyrIHvzAssemblyBase.
 */
#include "KyrIHvzAssemblyBase.h"

const KyrIID IID_KyrIHvzAssemblyBase = {0x27b6f0d3, 0x84ac, 0x4e29, {0xbd, 0x1f, 0x62, 0x9a, 0x70, 0xc5, 0x3e, 0x81}};
KyrImplementInterface(KyrIHvzAssemblyBase, IID_KyrIHvzAssemblyBase);
