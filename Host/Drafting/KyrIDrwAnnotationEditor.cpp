/*
 * Gives the annotation editor interface its identifier and its implementation macro; no operation
 * has code here.
 */
#include "KyrIDrwAnnotationEditor.h"

const KyrIID IID_KyrIDrwAnnotationEditor = {
    0x5e1d0576, 0x0057, 0x4a57, {0x8c, 0x21, 0x57, 0x00, 0x00, 0x57, 0x00, 0x06}};
KyrImplementInterface(KyrIDrwAnnotationEditor, IID_KyrIDrwAnnotationEditor);
