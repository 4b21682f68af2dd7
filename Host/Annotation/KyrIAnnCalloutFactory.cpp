/*
 * Defines the callout factory's identifier; the four creations are pure virtual.
 */
#include "KyrIAnnCalloutFactory.h"

const KyrIID IID_KyrIAnnCalloutFactory = {0xef36f643, 0x823d, 0x4e2a, {0x80, 0x2f, 0xe3, 0x33, 0xce, 0x8b, 0xe4, 0xf0}};
KyrImplementInterface(KyrIAnnCalloutFactory, IID_KyrIAnnCalloutFactory);
