/*
 * Defines the interface ID of linkable objects and implements the interface under it.
 */
#include "KyrIDftLinkableObject.h"

const KyrIID IID_KyrIDftLinkableObject = {0xc707b06b, 0xccbd, 0x4af8, {0x99, 0x63, 0xd0, 0xe6, 0xdf, 0x40, 0x12, 0x58}};
KyrImplementInterface(KyrIDftLinkableObject, IID_KyrIDftLinkableObject);
