/*
 * Defines the one identifier by which objects are asked for KyrIHvrAssemblyBase.
 */
#include "KyrIHvrAssemblyBase.h"

const KyrIID IID_KyrIHvrAssemblyBase = {0x0b95d3f7, 0x2c6e, 0x4a18, {0xb4, 0x7d, 0x39, 0xe0, 0x5c, 0x82, 0x1f, 0x6a}};
KyrImplementInterface(KyrIHvrAssemblyBase, IID_KyrIHvrAssemblyBase);
