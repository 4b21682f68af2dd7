/*
 * Defines the identifier of KyrIAnnAssAnnotation and declares the interface on top of
 * KyrIAnnAnnotation.
 */
#include "KyrIAnnAssAnnotation.h"

const KyrIID IID_KyrIAnnAssAnnotation = {0x089BF166, 0x83E1, 0x48BA, {0x93, 0xD5, 0x04, 0xB2, 0x1F, 0xFD, 0xD7, 0xA9}};
KyrImplementInterfaceOn(KyrIAnnAssAnnotation, IID_KyrIAnnAssAnnotation, KyrIAnnAnnotation::MetaObject());
