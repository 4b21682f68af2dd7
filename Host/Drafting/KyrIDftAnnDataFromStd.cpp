/*
 * Holds the single definition of the identifier the header only declares.
 */
#include "KyrIDftAnnDataFromStd.h"

const KyrIID IID_KyrIDftAnnDataFromStd = {0x5e1d0201, 0x2201, 0x4a07, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x02, 0x07}};
KyrImplementInterface(KyrIDftAnnDataFromStd, IID_KyrIDftAnnDataFromStd);
