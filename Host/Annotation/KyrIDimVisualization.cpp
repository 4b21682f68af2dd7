/*
 * Defines the identifier behind the header's extern declaration and implements the interface.
 */
#include "KyrIDimVisualization.h"

const KyrIID IID_KyrIDimVisualization = {0x15f72100, 0xf776, 0x44c6, {0xa4, 0xfd, 0x2f, 0x99, 0x52, 0xe8, 0xe1, 0x33}};
KyrImplementInterface(KyrIDimVisualization, IID_KyrIDimVisualization);
