/*
 * Defines the interface ID of the import operation factory and implements the interface under it.
 */
#include "KyrIDftLegacyStdImportOpFactory.h"

const KyrIID IID_KyrIDftLegacyStdImportOpFactory = {
    0x5e1d0201, 0x2207, 0x4a02, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x07, 0x02}};
KyrImplementInterface(KyrIDftLegacyStdImportOpFactory, IID_KyrIDftLegacyStdImportOpFactory);
