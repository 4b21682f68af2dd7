#include "KyrIAnnPresentationContainer.h"

const KyrIID IID_KyrIAnnPresentationContainer = {
    0x49970cc4, 0x8e2b, 0x47f0, {0x8f, 0x9b, 0xee, 0xa8, 0x6a, 0x53, 0x9b, 0x1c}};
KyrImplementInterface(KyrIAnnPresentationContainer, IID_KyrIAnnPresentationContainer);
