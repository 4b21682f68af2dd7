/*
 * Defines the factory interface's identifier, visible to other sources through the header's extern
 * declaration.
 */
#include "KyrIAnnLgcStdImportOpFactory.h"

const KyrIID IID_KyrIAnnLgcStdImportOpFactory = {
    0x5e1d0201, 0x2207, 0x4a01, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x00, 0x07, 0x01}};
KyrImplementInterface(KyrIAnnLgcStdImportOpFactory, IID_KyrIAnnLgcStdImportOpFactory);
