/*
 * Defines the callout model's identifier, with the macro's interface support beside it.
 */
#include "KyrIAnnCalloutModel.h"

const KyrIID IID_KyrIAnnCalloutModel = {0x355d1e6f, 0xf96e, 0x4868, {0xaa, 0x6d, 0xf3, 0x66, 0xc5, 0x89, 0x85, 0x8c}};
KyrImplementInterface(KyrIAnnCalloutModel, IID_KyrIAnnCalloutModel);
