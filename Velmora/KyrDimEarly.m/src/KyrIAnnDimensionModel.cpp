#include "KyrIAnnDimensionModel.h"

const KyrIID IID_KyrIAnnDimensionModel = {0x900B83DE, 0x1DD2, 0x4319, {0x87, 0x1E, 0xDF, 0x4C, 0xBA, 0xBE, 0x2A, 0xD7}};

KyrImplementInterface(KyrIAnnDimensionModel, IID_KyrIAnnDimensionModel);
