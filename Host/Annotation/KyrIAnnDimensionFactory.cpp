/*
 * Defines the dimension factory's identifier; the header's extern declaration gives this const
 * external linkage.
 */
#include "KyrIAnnDimensionFactory.h"

const KyrIID IID_KyrIAnnDimensionFactory = {
    0x62a17418, 0x33dd, 0x35f2, {0x26, 0x82, 0xdb, 0x01, 0x9f, 0xdf, 0xc0, 0x25}};
KyrImplementInterface(KyrIAnnDimensionFactory, IID_KyrIAnnDimensionFactory);
