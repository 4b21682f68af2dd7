#include "KyrIAnnNumericalDescription.h"

// The interface's identifier, fixed by the library.
const KyrIID IID_KyrIAnnNumericalDescription = {
    0x3f6c2a91, 0x5b7e, 0x4d20, {0xa1, 0x47, 0x6e, 0x0d, 0x92, 0x13, 0x2b, 0x07}};
KyrImplementInterface(KyrIAnnNumericalDescription, IID_KyrIAnnNumericalDescription);
