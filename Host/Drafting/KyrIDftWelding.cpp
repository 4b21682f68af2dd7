/*
 * Defines the welding interface ID and the standard name that welding conversions compare.
 */
#include "KyrIDftWelding.h"

const KyrIID IID_KyrIDftWelding = {0x533d23ee, 0xe646, 0x4a47, {0x92, 0x47, 0x5f, 0xb3, 0x67, 0xc6, 0x36, 0x40}};
KyrImplementInterface(KyrIDftWelding, IID_KyrIDftWelding);
const char* const DftStandardName_ISO = "ISO";
