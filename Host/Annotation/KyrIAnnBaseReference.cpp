/*
 * Defines the identifier by which an object is asked for this interface.
 */
#include "KyrIAnnBaseReference.h"

const KyrIID IID_KyrIAnnBaseReference = {0x75dec7f4, 0x2b3a, 0x46f8, {0xb3, 0xd8, 0xfe, 0x37, 0x86, 0x02, 0xdb, 0x83}};
KyrImplementInterface(KyrIAnnBaseReference, IID_KyrIAnnBaseReference);
