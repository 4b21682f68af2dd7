#include "KyrIAnn2DPresentationContext.h"

const KyrIID IID_KyrIAnn2DPresentationContext = {
    0x3d111649, 0x2f3a, 0x456e, {0xb6, 0x4c, 0x64, 0xc6, 0xda, 0x3e, 0x86, 0x59}};
KyrImplementInterface(KyrIAnn2DPresentationContext, IID_KyrIAnn2DPresentationContext);
