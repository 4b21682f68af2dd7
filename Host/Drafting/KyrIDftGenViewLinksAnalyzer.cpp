/*
 * Defines the interface ID of the links analyzer and implements the interface under it.
 */
#include "KyrIDftGenViewLinksAnalyzer.h"

const KyrIID IID_KyrIDftGenViewLinksAnalyzer = {
    0x219de278, 0x49b4, 0xd8cf, {0xc1, 0xf4, 0x46, 0x9b, 0xf2, 0x6f, 0xdf, 0xb5}};
KyrImplementInterface(KyrIDftGenViewLinksAnalyzer, IID_KyrIDftGenViewLinksAnalyzer);
