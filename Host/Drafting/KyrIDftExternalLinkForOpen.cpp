/*
 * Defines the identifier of the interface that lists links to resolve on opening.
 */
#include "KyrIDftExternalLinkForOpen.h"

const KyrIID IID_KyrIDftExternalLinkForOpen = {
    0x5e1d0201, 0x2816, 0x4a0c, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x16, 0x0c}};
KyrImplementInterface(KyrIDftExternalLinkForOpen, IID_KyrIDftExternalLinkForOpen);
