/*
 * Defines the interface ID of the standard's content and implements the interface under it.
 */
#include "KyrIDibStandardContent.h"

const KyrIID IID_KyrIDibStandardContent = {
    0x5e1d0201, 0x2201, 0x4a03, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03}};
KyrImplementInterface(KyrIDibStandardContent, IID_KyrIDibStandardContent);
