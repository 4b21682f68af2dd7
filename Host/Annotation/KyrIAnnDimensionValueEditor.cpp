/*
 * Defines the value editor's identifier; the fake mode, texts and numbers are stored by
 * implementers.
 */
#include "KyrIAnnDimensionValueEditor.h"

const KyrIID IID_KyrIAnnDimensionValueEditor = {
    0x50a10132, 0x2816, 0x4a50, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x50, 0x01, 0x32}};
KyrImplementInterface(KyrIAnnDimensionValueEditor, IID_KyrIAnnDimensionValueEditor);
