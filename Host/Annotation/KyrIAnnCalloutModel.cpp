#include "KyrIAnnCalloutModel.h"

const KyrIID IID_KyrIAnnCalloutModel = {0x5e1d0201, 0x2816, 0x4a07, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x16, 0x07}};
KyrImplementInterface(KyrIAnnCalloutModel, IID_KyrIAnnCalloutModel);
