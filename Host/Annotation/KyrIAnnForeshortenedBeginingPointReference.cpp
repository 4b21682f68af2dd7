#include "KyrIAnnForeshortenedBeginingPointReference.h"

const KyrIID IID_KyrIAnnForeshortenedBeginingPointReference = {
    0x6e2d8b47, 0x13f9, 0x4a6c, {0x95, 0x0e, 0xb8, 0x3c, 0x27, 0xd1, 0x64, 0x5f}};
KyrImplementInterface(KyrIAnnForeshortenedBeginingPointReference, IID_KyrIAnnForeshortenedBeginingPointReference);
