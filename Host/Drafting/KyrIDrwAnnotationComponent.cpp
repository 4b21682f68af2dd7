/*
 * Defines the identifier the header declares extern and implements the annotation component
 * interface under it.
 */
#include "KyrIDrwAnnotationComponent.h"

const KyrIID IID_KyrIDrwAnnotationComponent = {
    0x6e2f94a1, 0x3c0b, 0x4d58, {0xa7, 0x15, 0x92, 0x3e, 0x0b, 0x61, 0xc4, 0x2f}};
KyrImplementInterface(KyrIDrwAnnotationComponent, IID_KyrIDrwAnnotationComponent);
