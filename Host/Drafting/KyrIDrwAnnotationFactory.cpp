/*
 * Defines the older factory's identifier and binds the interface to it; the operations stay pure
 * virtual.
 */
#include "KyrIDrwAnnotationFactory.h"

const KyrIID IID_KyrIDrwAnnotationFactory = {
    0xb97332cf, 0x7bde, 0x4eb1, {0xa1, 0xd3, 0x14, 0xfb, 0x3a, 0x3f, 0x25, 0x79}};
KyrImplementInterface(KyrIDrwAnnotationFactory, IID_KyrIDrwAnnotationFactory);
