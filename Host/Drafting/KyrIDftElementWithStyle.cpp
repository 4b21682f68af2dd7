/*
 * Defines the style interface's identifier and names it to the implementing macro.
 */
#include "KyrIDftElementWithStyle.h"

const KyrIID IID_KyrIDftElementWithStyle = {
    0x7e2b90d4, 0x1f63, 0x4c8a, {0xb5, 0x0e, 0x62, 0xd7, 0x3a, 0x19, 0xc4, 0x05}};
KyrImplementInterface(KyrIDftElementWithStyle, IID_KyrIDftElementWithStyle);
