/*
 * Defines the editor interface's identifier, which has external linkage through the header's
 * extern declaration.
 */
#include "KyrIAnnDimensionLineForeshortenedEditor.h"

const KyrIID IID_KyrIAnnDimensionLineForeshortenedEditor = {
    0x8d41c3a7, 0x2f65, 0x4e0b, {0xa1, 0x3c, 0x57, 0x9e, 0x06, 0xd2, 0x4b, 0x88}};
KyrImplementInterface(KyrIAnnDimensionLineForeshortenedEditor, IID_KyrIAnnDimensionLineForeshortenedEditor);
